/*
 * Applies the base's hooks to two images and skips a layer that is unset; without an animated
 * image the base receives an empty tween to store.
 */
#include "framework/ui/GaugeControl_C.h"

#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void GaugeControl_C::OnPreviewGauge_Func(float _per) {
    if (previewGaugeImg) previewGaugeImg->SetFillAmount(_per);
}

engine::Tween GaugeControl_C::OnFillAmount_Func(float _per, float _time) {
    if (!twnGaugeImg) return {};
    return engine::Tweens::FillTo(twnGaugeImg.Get(), _per, _time);
}

void GaugeControl_C::OnTwnGauge_Func(float _per) {
    if (twnGaugeImg) twnGaugeImg->SetFillAmount(_per);
}

}  // namespace Brindle::UI
