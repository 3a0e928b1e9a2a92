/*
 * Supplies the image layers and the hooks through which the base drives them.
 */
#pragma once
// The gauge variant on two images with a fill amount.
#include "framework/ui/BaseGaugeControl.h"
#include "platform/ui/Image.h"

namespace Brindle::UI {

// The using declaration keeps the base's value and share overloads callable here; the two-float
// override would otherwise hide them by name.
class GaugeControl_C : public BaseGaugeControl {
public:
    using BaseGaugeControl::OnFillAmount_Func;

    engine::Ref<engine::Image> previewGaugeImg;
    engine::Ref<engine::Image> twnGaugeImg;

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
