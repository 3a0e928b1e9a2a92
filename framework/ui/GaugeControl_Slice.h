#pragma once
// The gauge variant on two width fills (sliced images that keep their borders).
#include "framework/ui/BaseGaugeControl.h"
#include "framework/ui/UI_ImageFillAmount_Script.h"

namespace Brindle::UI {

class GaugeControl_Slice : public GaugeLayers<UI_ImageFillAmount_Script> {
protected:
    void SetLayer(UI_ImageFillAmount_Script& layer, float _per) override;
    engine::Tween TweenLayer(UI_ImageFillAmount_Script& layer, float _per, float _time) override;
};

}  // namespace Brindle::UI
