#pragma once
// The gauge variant on two sliced-filled images.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class GaugeControl_SFI : public GaugeLayers<engine::SlicedFilledImage> {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    engine::SlicedFilledImage* GetTwnGaugeSFImg() const { return twnGaugeImg.Get(); }

    void OnPreviewGauge_Func(float _per) override;
    // Tweens a value from the current fill amount, writing the fill on every step.
    engine::Tween OnFillAmount_Func(float _per, float _time) override;
    void OnTwnGauge_Func(float _per) override;
};

}  // namespace Brindle::UI
