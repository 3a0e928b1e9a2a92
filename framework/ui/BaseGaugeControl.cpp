/*
 * Reduces a value and maximum, or a ready share, to calls on three virtual hooks. Every public
 * variant ends in the share overload, which sets the preview first and then tweens, sets or leaves
 * the animated layer.
 */
#include "framework/ui/BaseGaugeControl.h"

#include "framework/ui/GaugePer.h"

namespace Brindle::UI {

void BaseGaugeControl::OnFillAmount_Func(int _value, int _max, bool _isTwnZero, float _time, TwnType _twnType,
                                         float _previewPer, bool _isTest) {
    OnFillAmount_Func(GaugePer(static_cast<float>(_value), static_cast<float>(_max)), _isTwnZero, _time, _twnType,
                      _previewPer, _isTest);
}

void BaseGaugeControl::OnFillAmount_Func(float _value, float _max, bool _isTwnZero, float _time, TwnType _twnType,
                                         float _previewPer, bool _isTest) {
    OnFillAmount_Func(GaugePer(_value, _max), _isTwnZero, _time, _twnType, _previewPer, _isTest);
}

void BaseGaugeControl::OnFillAmount_Func(float _per, bool _isTwnZero, float _time, TwnType _twnType, float _previewPer,
                                         bool) {
    // A preview share of 0 counts as given and shows an empty preview; -1 falls back to _per.
    OnPreviewGauge_Func(_previewPer >= 0 ? _previewPer : _per);
    switch (_twnType) {
        case TwnType::Immediately: OnTwnGauge_Func(_per); break;
        case TwnType::None: break;
        case TwnType::Twn:
            // A tween still running would keep writing the fill against the new tween or the
            // direct 0.
            gaugeTwn.Kill();
            gaugeTwn = {};
            if (_per > 0 || _isTwnZero) {
                // Two floats match the virtual tween starter exactly; the share overload would
                // have to convert _time to bool.
                gaugeTwn = OnFillAmount_Func(_per, _time);
            } else {
                OnTwnGauge_Func(0);
            }
            break;
    }
}

}  // namespace Brindle::UI
