/*
 * Hands a gauge share to the width fill of a layer, which sets or tweens its own width.
 */
#include "framework/ui/GaugeControl_Slice.h"

namespace Brindle::UI {

void GaugeControl_Slice::SetLayer(UI_ImageFillAmount_Script& layer, float _per) { layer.OnFillAmount_Func(_per); }

engine::Tween GaugeControl_Slice::TweenLayer(UI_ImageFillAmount_Script& layer, float _per, float _time) {
    return layer.OnFillAmount_Func(_per, _time);
}

}  // namespace Brindle::UI
