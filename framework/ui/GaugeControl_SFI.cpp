/*
 * Applies the base's hooks to two sliced-filled images, animating through a getter and setter
 * pair.
 */
#include "framework/ui/GaugeControl_SFI.h"

#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void GaugeControl_SFI::OnPreviewGauge_Func(float _per) {
    if (previewGaugeImg) previewGaugeImg->SetFillAmount(_per);
}

engine::Tween GaugeControl_SFI::OnFillAmount_Func(float _per, float _time) {
    engine::SlicedFilledImage* img = twnGaugeImg.Get();
    if (!img) return {};
    // Both lambdas hold a Ref and test it on every call, so a step taken once the Ref is empty
    // reads 0 and writes nothing.
    engine::Ref<engine::SlicedFilledImage> ref(img);
    return engine::Tweens::FloatTo([ref] { return ref ? ref->FillAmount() : 0.0f; },
                                   [ref](float v) {
                                       if (ref) ref->SetFillAmount(v);
                                   },
                                   _per, _time)
        .SetTarget(img);
}

void GaugeControl_SFI::OnTwnGauge_Func(float _per) {
    if (twnGaugeImg) twnGaugeImg->SetFillAmount(_per);
}

}  // namespace Brindle::UI
