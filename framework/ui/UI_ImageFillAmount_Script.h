#pragma once
// A fill by width for a sliced image inside a parent rectangle: the image is
// anchored at the parent's left edge and its width is the parent's width times
// the fill amount, so the slice borders stay whole at every amount.
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

class UI_ImageFillAmount_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_ImageFillAmount_Script, engine::Component)
public:
    float fillAmount = 1;
    engine::Ref<engine::Image> thisImg;
    engine::Ref<engine::RectTransform> thisRtrf;
    engine::Ref<engine::RectTransform> parentRtrf;

    engine::Image* GetImg() const { return thisImg.Get(); }
    engine::RectTransform* GetThisRtrf() const { return thisRtrf.Get(); }

    void Init_Func();
    // Tweens the width over _twnTime and returns the tween.
    engine::Tween OnFillAmount_Func(float _value, float _twnTime);
    // Sets the width at once.
    void OnFillAmount_Func(float _value);

    template <class V>
    void Reflect(V& v) {
        v.Field("fillAmount", fillAmount);
        v.Field("thisImg", thisImg);
        v.Field("thisRtrf", thisRtrf);
        v.Field("parentRtrf", parentRtrf);
    }

private:
    float TargetWidth(float _value) const;
};

}  // namespace Brindle::UI
