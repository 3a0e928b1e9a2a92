#pragma once
// The gauge variant on two width fills (sliced images that keep their borders).
#include "framework/ui/BaseGaugeControl.h"
#include "framework/ui/UI_ImageFillAmount_Script.h"

namespace Brindle::UI {

class GaugeControl_Slice : public GaugeLayers<UI_ImageFillAmount_Script> {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    void OnPreviewGauge_Func(float _per) override;
    engine::Tween OnFillAmount_Func(float _per, float _time) override;
    void OnTwnGauge_Func(float _per) override;
};

}  // namespace Brindle::UI
