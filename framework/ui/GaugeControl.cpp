/*
 * Drives a preview image and an animated image from one share. The value overloads divide first,
 * so 30 of 120 arrives as 0.25, and the share overload fills in default timings before it touches
 * either image. Each image is optional and is skipped when unset.
 */
#include "framework/ui/GaugeControl.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/ui/GaugePer.h"
#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void GaugeControl::OnFillAmount_Func(int _value, int _max, bool _isTwnZero, float _time, TwnType _twnType,
                                     float _previewPer, float _delayTime) {
    OnFillAmount_Func(GaugePer(static_cast<float>(_value), static_cast<float>(_max)), _isTwnZero, _time, _twnType,
                      _previewPer, _delayTime);
}

void GaugeControl::OnFillAmount_Func(float _value, float _max, bool _isTwnZero, float _time, TwnType _twnType,
                                     float _previewPer, float _delayTime) {
    OnFillAmount_Func(GaugePer(_value, _max), _isTwnZero, _time, _twnType, _previewPer, _delayTime);
}

void GaugeControl::OnFillAmount_Func(float _per, bool _isTwnZero, float _time, TwnType _twnType, float _previewPer,
                                     float _delayTime) {
    // Exactly 0 means "use the default", so a caller who wants no delay passes a negative one: it
    // skips this lookup and the SetDelay test below. For a change without animation there is
    // TwnType::Immediately.
    if (_time == 0 || _delayTime == 0) {
        static const FrameWork::UI_C defaults;
        FrameWork::DataBase_Manager* db = FrameWork::DataBase_Manager::Instance();
        // Default-built values stand in when the manager or its UI data is absent.
        const FrameWork::UI_C* ui = db && db->GetUi_C() ? db->GetUi_C() : &defaults;
        if (_time == 0) _time = ui->gauge_Duraion;
        if (_delayTime == 0) _delayTime = ui->gauge_DelayTime;
    }
    if (previewGaugeImg) previewGaugeImg->SetFillAmount(_previewPer >= 0 ? _previewPer : _per);
    switch (_twnType) {
        case TwnType::Immediately:
            if (twnGaugeImg) twnGaugeImg->SetFillAmount(_per);
            break;
        case TwnType::None: break;
        case TwnType::Twn:
            // The old tween ends even when the image is gone or the gauge drops straight to 0, so
            // it cannot overwrite the new amount.
            gaugeTwn.Kill();
            gaugeTwn = {};
            if (!twnGaugeImg) break;
            if (_per > 0 || _isTwnZero) {
                gaugeTwn = engine::Tweens::FillTo(twnGaugeImg.Get(), _per, _time);
                if (_delayTime > 0) gaugeTwn.SetDelay(_delayTime);
            } else {
                twnGaugeImg->SetFillAmount(0);
            }
            break;
    }
}

}  // namespace Brindle::UI
