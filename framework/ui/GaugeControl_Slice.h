#pragma once
// The gauge variant on two width fills (sliced images that keep their borders).
#include "framework/ui/BaseGaugeControl.h"
#include "framework/ui/UI_ImageFillAmount_Script.h"

namespace Brindle::UI {

class GaugeControl_Slice : public BaseGaugeControl {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    engine::Ref<UI_ImageFillAmount_Script> previewGaugeImg;
    engine::Ref<UI_ImageFillAmount_Script> twnGaugeImg;

    void OnPreviewGauge_Func(float _per) override;
    engine::Tween OnFillAmount_Func(float _per, float _time) override;
    void OnTwnGauge_Func(float _per) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("previewGaugeImg", previewGaugeImg);
        v.Field("twnGaugeImg", twnGaugeImg);
    }
};

}  // namespace Brindle::UI
