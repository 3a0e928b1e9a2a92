#pragma once
// A tiled image that scrolls without end: it covers five times its parent and
// moves by one sprite size before snapping back, which repeats seamlessly. It
// fades in to the image's own alpha when activated (starting from nothing once
// initialized) and out when deactivated.
#include "framework/time/SequenceData.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Brindle::Loading {

class UI_Tiling_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Tiling_Script, engine::Component)
public:
    engine::Ref<engine::Image> targetImg;
    engine::Vector2 tilingSpeed{1, 1};  // canvas pixels per second
    float enterTime = 1;
    float exitTime = 1;
    float alphaValue = 1;
    engine::Ref<engine::RectTransform> targetRtrf;
    engine::Vector2 imgSize;
    SequenceData onTilingCorData;

    void Init_Func();
    void Activate_Func();
    void OnDeactivate_Func();
    void Deactivate_Func(bool _isInit);
    bool IsTiling() const { return onTilingCorData.IsActivate(); }

    template <class V>
    void Reflect(V& v) {
        v.Field("targetImg", targetImg);
        v.Field("tilingSpeed", tilingSpeed);
        v.Field("enterTime", enterTime);
        v.Field("exitTime", exitTime);
    }

private:
    engine::Sequence OnTiling_Cor();
    engine::Tween fadeTwn;
};

}  // namespace Brindle::Loading
