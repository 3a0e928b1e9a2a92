#pragma once
// The gauge variant on two images with a fill amount.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class GaugeControl_C : public GaugeLayers<engine::Image> {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    void OnPreviewGauge_Func(float _per) override;
    engine::Tween OnFillAmount_Func(float _per, float _time) override;
    void OnTwnGauge_Func(float _per) override;
};

}  // namespace Brindle::UI
