/*
 * Passes the base's hooks on to two fill scripts: their one-argument call sets the fill, and the
 * two-argument call returns the tween.
 */
#include "framework/ui/GaugeControl_Slice.h"

namespace Brindle::UI {

void GaugeControl_Slice::OnPreviewGauge_Func(float _per) {
    if (previewGaugeImg) previewGaugeImg->OnFillAmount_Func(_per);
}

engine::Tween GaugeControl_Slice::OnFillAmount_Func(float _per, float _time) {
    if (!twnGaugeImg) return {};
    return twnGaugeImg->OnFillAmount_Func(_per, _time);
}

void GaugeControl_Slice::OnTwnGauge_Func(float _per) {
    if (twnGaugeImg) twnGaugeImg->OnFillAmount_Func(_per);
}

}  // namespace Brindle::UI
