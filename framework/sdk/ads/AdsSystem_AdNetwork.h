#pragma once
// The ads wrapper over our house-ads network: it takes the game id and the two
// placements of the running platform from the framework configuration,
// initializes the SDK, loads both placements after every initialization and
// every shown ad, and turns the SDK's reports into the wrapper's results.
#include <string>

#include "framework/sdk/ads/AdsSystem_Manager.h"
#include "platform/sdk/ads/AdsListeners.h"

namespace Brindle::SDK::Ads {

class AdsSystem_AdNetwork : public AdsSystem_Manager,
                            public engine::IInitializationListener,
                            public engine::ILoadListener,
                            public engine::IShowListener {
    BRINDLE_COMPONENT(AdsSystem_AdNetwork, AdsSystem_Manager)
public:
    std::string currentGameID;
    std::string currentAdUnitID_Reward;
    std::string currentAdUnitID_Interstitial;

    void Init_Func(int _layer) override;
    void OnAdvertisementLoad_Func() override;
    void OnAdsProcess_Official_Func(AdType _adType, bool _isTestMode) override;

    // SDK reports.
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::InitializationError _error, const std::string& _message) override;
    void OnAdLoaded(const std::string& _placementId) override;
    void OnAdFailedToLoad(const std::string& _placementId, engine::LoadError _error,
                          const std::string& _message) override;
    void OnShowStart(const std::string& _placementId) override;
    void OnShowClick(const std::string& _placementId) override;
    void OnShowComplete(const std::string& _placementId, engine::ShowCompletionState _state) override;
    void OnShowFailure(const std::string& _placementId, engine::ShowError _error, const std::string& _message) override;

    // Our runtime is neither Android nor iOS: it takes the Android identifiers,
    // which is what the house network's placements are named after.
    static bool IsIosPlatform() { return false; }
};

}  // namespace Brindle::SDK::Ads
