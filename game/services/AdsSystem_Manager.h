#pragma once
// The game's ads system: the framework's wrapper over the house-ads network,
// as it is; it only tells the game's notice point what each request became
// ("adRequest", "adShown", "adClosed").
#include "framework/sdk/ads/AdsSystem_AdNetwork.h"

class AdsSystem_Manager : public Brindle::SDK::Ads::AdsSystem_AdNetwork {
    BRINDLE_COMPONENT(AdsSystem_Manager, Brindle::SDK::Ads::AdsSystem_AdNetwork)
public:
    using AdType = Brindle::SDK::Ads::AdType;

    void OnAdsProcess_Official_Func(AdType _adType, bool _isTestMode) override;
    void OnShowStart(const std::string& _placementId) override;

protected:
    void OnAdsDone_Func(bool _isSuccess, const std::string& _msg, bool _isTestCall) override;

private:
    // The kind of the request the SDK is answering.
    AdType requestedType_ = AdType::None;
};
