/*
 * Sends a game notice at each stage of an ad request and leaves the ad handling to the base class.
 * The later callbacks carry no ad type, so the type stored at the request names them.
 */
#include "game/services/AdsSystem_Manager.h"

#include "game/shared/GameContext.h"

namespace {

const char* AdName(Brindle::SDK::Ads::AdType _type) {
    switch (_type) {
        case Brindle::SDK::Ads::AdType::Rewarded: return "Rewarded";
        case Brindle::SDK::Ads::AdType::Interstitial: return "Interstitial";
        case Brindle::SDK::Ads::AdType::None: break;
    }
    // None and values outside the enum both end here.
    return "None";
}

}  // namespace

void AdsSystem_Manager::OnAdsProcess_Official_Func(AdType _adType, bool _isTestMode) {
    requestedType_ = _adType;
    // Sent before the base call, so the request notice precedes whatever that call sets off.
    GameContext::Current().adRequested.Send({AdName(_adType)});
    AdsSystem_AdNetwork::OnAdsProcess_Official_Func(_adType, _isTestMode);
}

void AdsSystem_Manager::OnShowStart(const std::string& _placementId) {
    AdsSystem_AdNetwork::OnShowStart(_placementId);
    GameContext::Current().adShown.Send({AdName(requestedType_), _placementId});
}

void AdsSystem_Manager::OnAdsDone_Func(bool _isSuccess, const std::string& _msg, bool _isTestCall) {
    GameContext::Current().adClosed.Send({AdName(requestedType_), _isSuccess});
    AdsSystem_AdNetwork::OnAdsDone_Func(_isSuccess, _msg, _isTestCall);
}

BRINDLE_REGISTER(AdsSystem_Manager)
