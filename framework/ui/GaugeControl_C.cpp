/*
 * Applies a gauge share to an image's fill amount, either at once or as a tween over time.
 */
#include "framework/ui/GaugeControl_C.h"

#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void GaugeControl_C::SetLayer(engine::Image& layer, float _per) { layer.SetFillAmount(_per); }

engine::Tween GaugeControl_C::TweenLayer(engine::Image& layer, float _per, float _time) {
    return engine::Tweens::FillTo(&layer, _per, _time);
}

}  // namespace Brindle::UI
