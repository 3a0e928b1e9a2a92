#pragma once
// The gauge variant on two sliced-filled images.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class GaugeControl_SFI : public BaseGaugeControl {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    engine::Ref<engine::SlicedFilledImage> previewGaugeImg;
    engine::Ref<engine::SlicedFilledImage> twnGaugeImg;

    engine::SlicedFilledImage* GetTwnGaugeSFImg() const { return twnGaugeImg.Get(); }

    void OnPreviewGauge_Func(float _per) override;
    // Tweens a value from the current fill amount, writing the fill on every step.
    engine::Tween OnFillAmount_Func(float _per, float _time) override;
    void OnTwnGauge_Func(float _per) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("previewGaugeImg", previewGaugeImg);
        v.Field("twnGaugeImg", twnGaugeImg);
    }
};

}  // namespace Brindle::UI
