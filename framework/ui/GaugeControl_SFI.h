#pragma once
// The gauge variant on two sliced-filled images.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class GaugeControl_SFI : public GaugeLayers<engine::SlicedFilledImage> {
public:
    engine::SlicedFilledImage* GetTwnGaugeSFImg() const { return twnGaugeImg.Get(); }

protected:
    void SetLayer(engine::SlicedFilledImage& layer, float _per) override;
    // Tweens a value from the current fill amount, writing the fill on every step.
    engine::Tween TweenLayer(engine::SlicedFilledImage& layer, float _per, float _time) override;
};

}  // namespace Brindle::UI
