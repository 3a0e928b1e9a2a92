#pragma once
// The gauge base for layers that are not plain filled images: the variants say
// how a layer previews, animates and is set.
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Brindle::UI {

class BaseGaugeControl {
public:
    enum class TwnType { Twn = 0, Immediately = 1, None = 2 };

    engine::Tween gaugeTwn;

    virtual ~BaseGaugeControl() = default;

    void OnFillAmount_Func(int _value, int _max, bool _isTwnZero = false, float _time = 0,
                           TwnType _twnType = TwnType::Twn, float _previewPer = -1, bool _isTest = false);
    // _isTwnZero has no default here: two floats alone call the variant's tween.
    void OnFillAmount_Func(float _value, float _max, bool _isTwnZero, float _time = 0, TwnType _twnType = TwnType::Twn,
                           float _previewPer = -1, bool _isTest = false);
    // Like GaugeControl's, without the defaults for a zero time and without a delay.
    void OnFillAmount_Func(float _per, bool _isTwnZero = false, float _time = 0, TwnType _twnType = TwnType::Twn,
                           float _previewPer = -1, bool _isTest = false);

    virtual void OnPreviewGauge_Func(float _per) = 0;
    // Starts and returns the animated layer's tween.
    virtual engine::Tween OnFillAmount_Func(float _per, float _time) = 0;
    virtual void OnTwnGauge_Func(float _per) = 0;
};

// A variant's two layers, both of one kind: the preview (set at once) and the
// animated layer. The variant says how a layer is set and tweened.
template <class Layer>
class GaugeLayers : public BaseGaugeControl {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    engine::Ref<Layer> previewGaugeImg;
    engine::Ref<Layer> twnGaugeImg;

    void OnPreviewGauge_Func(float _per) override {
        if (previewGaugeImg) SetLayer(*previewGaugeImg, _per);
    }
    engine::Tween OnFillAmount_Func(float _per, float _time) override {
        return twnGaugeImg ? TweenLayer(*twnGaugeImg, _per, _time) : engine::Tween{};
    }
    void OnTwnGauge_Func(float _per) override {
        if (twnGaugeImg) SetLayer(*twnGaugeImg, _per);
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("previewGaugeImg", previewGaugeImg);
        v.Field("twnGaugeImg", twnGaugeImg);
    }

protected:
    virtual void SetLayer(Layer& layer, float _per) = 0;
    virtual engine::Tween TweenLayer(Layer& layer, float _per, float _time) = 0;
};

}  // namespace Brindle::UI
