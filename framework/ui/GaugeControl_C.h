#pragma once
// The gauge variant on two images with a fill amount.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class GaugeControl_C : public GaugeLayers<engine::Image> {
protected:
    void SetLayer(engine::Image& layer, float _per) override;
    engine::Tween TweenLayer(engine::Image& layer, float _per, float _time) override;
};

}  // namespace Brindle::UI
