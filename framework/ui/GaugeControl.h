#pragma once
// A two-layer gauge on two filled images: the preview layer jumps to the new
// amount, the animated layer follows with a tween (after a short delay).
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

struct GaugeControl {
    enum class TwnType { Twn = 0, Immediately = 1, None = 2 };

    engine::Ref<engine::Image> previewGaugeImg;
    engine::Ref<engine::Image> twnGaugeImg;
    engine::Tween gaugeTwn;

    float GetFillAmountTwn() const { return twnGaugeImg ? twnGaugeImg->FillAmount() : 0; }
    float GetFillAmountPreview() const { return previewGaugeImg ? previewGaugeImg->FillAmount() : 0; }

    // _value / _max as floats (0 when _max is 0).
    void OnFillAmount_Func(int _value, int _max, bool _isTwnZero = false, float _time = 0,
                           TwnType _twnType = TwnType::Twn, float _previewPer = -1, float _delayTime = 0);
    void OnFillAmount_Func(float _value, float _max, bool _isTwnZero = false, float _time = 0,
                           TwnType _twnType = TwnType::Twn, float _previewPer = -1, float _delayTime = 0);
    // A _time or _delayTime of exactly 0 takes the UI defines' gauge_Duraion or
    // gauge_DelayTime; a negative _previewPer previews _per.
    void OnFillAmount_Func(float _per, bool _isTwnZero = false, float _time = 0, TwnType _twnType = TwnType::Twn,
                           float _previewPer = -1, float _delayTime = 0);

    template <class V>
    void Reflect(V& v) {
        v.Field("previewGaugeImg", previewGaugeImg);
        v.Field("twnGaugeImg", twnGaugeImg);
    }
};

}  // namespace Brindle::UI
