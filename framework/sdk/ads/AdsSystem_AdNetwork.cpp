/*
 * Connects the ads request flow of the base class to the advertisement SDK. Init_Func picks the
 * identifiers and starts the SDK with this object as listener; a successful start loads both
 * placements. A request then goes through OnAdsProcess_Official_Func to the SDK, and its
 * completion or failure returns through the base's OnAdsDone_Func, which loads the placements
 * again.
 */
#include "framework/sdk/ads/AdsSystem_AdNetwork.h"

#include "framework/localization/LocalizeSystem_Manager.h"
#include "framework/sdk/ads/LibraryRemocon.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/ads/Advertisement.h"

namespace Brindle::SDK::Ads {

void AdsSystem_AdNetwork::Init_Func(int _layer) {
    // The base runs first because at layer 0 it sets isOfficialTestMode to false, the value handed
    // to Initialize below.
    AdsSystem_Manager::Init_Func(_layer);
    if (_layer != 0) return;
    if (LibraryRemocon* remocon = LibraryRemocon::Instance()) {
        const AdNetworkData& data = remocon->assetLibraryData.advertiseData.adNetworkData;
        // IsIosPlatform returns false, so the aos identifiers are taken; unless the asset
        // overrides them, the placements are "Rewarded_Android" and "Interstitial_Android".
        bool ios = IsIosPlatform();
        currentGameID = ios ? data.iosGameID : data.aosGameID;
        currentAdUnitID_Reward = ios ? data.iosUnitID_Reward : data.aosUnitID_Reward;
        currentAdUnitID_Interstitial = ios ? data.iosUnitID_Interstitial : data.aosUnitID_Interstitial;
    } else {
        engine::Log::Error(std::string(LogStr) + "no configuration at '" + std::string(LibraryRemocon::Path) +
                           "': the ads of '" + gameObject()->PathName() + "' start without a game id");
    }
    // Runs without a configuration too, with whatever the id strings hold, which is empty on a
    // first start. The outcome arrives in one of the two initialization reports.
    engine::Advertisement::Initialize(currentGameID, isOfficialTestMode, this);
}

void AdsSystem_AdNetwork::OnAdvertisementLoad_Func() {
    engine::Advertisement::Load(currentAdUnitID_Interstitial, this);
    engine::Advertisement::Load(currentAdUnitID_Reward, this);
}

// The test flag goes unused here because the SDK got the test mode at Initialize. AdType::None
// matches neither branch and leaves the placement empty.
void AdsSystem_AdNetwork::OnAdsProcess_Official_Func(AdType _adType, bool) {
    std::string placement;
    if (_adType == AdType::Interstitial) placement = currentAdUnitID_Interstitial;
    else if (_adType == AdType::Rewarded) placement = currentAdUnitID_Reward;
    // The card speaks the player's language (the device's when none is stored).
    engine::Advertisement::SetLanguage(Brindle::FrameWork::LocalizeSystem_Manager::GetPlayerLanguage_Func());
    engine::Advertisement::Show(placement, this);
}

void AdsSystem_AdNetwork::OnInitializationComplete() {
    // The loads are requested before the base records the result, so IsInitialize still gives its
    // old value during these calls.
    OnAdvertisementLoad_Func();
    OnInitializeDone_Func(true, {});
}

void AdsSystem_AdNetwork::OnInitializationFailed(engine::InitializationError _error, const std::string& _message) {
    // No placement is loaded on this path. The text becomes the message part of the base's "Init
    // Result : False" line.
    OnInitializeDone_Func(false, " / error : " + std::string(engine::ToString(_error)) + " / msg : " + _message);
}

void AdsSystem_AdNetwork::OnAdLoaded(const std::string& _placementId) {
    // Load results are just logged; neither outcome changes state or triggers another load.
    OnLoadDone_Func(true, "placementId : " + _placementId);
}

void AdsSystem_AdNetwork::OnAdFailedToLoad(const std::string& _placementId, engine::LoadError _error,
                                           const std::string& _message) {
    OnLoadDone_Func(false, "placementId : " + _placementId + " / error : " + std::string(engine::ToString(_error)) +
                               " / msg : " + _message);
}

void AdsSystem_AdNetwork::OnShowStart(const std::string& _placementId) {
    // Start and click leave the request open: the loading overlay and stored callback wait for
    // completion or failure.
    engine::Log::Info(std::string(LogStr) + "OnShowStart : " + _placementId);
}

void AdsSystem_AdNetwork::OnShowClick(const std::string& _placementId) {
    engine::Log::Info(std::string(LogStr) + "OnShowClick : " + _placementId);
}

void AdsSystem_AdNetwork::OnShowComplete(const std::string& _placementId, engine::ShowCompletionState _state) {
    // The last argument, false, marks a real request, so the base logs the result.
    OnAdsDone_Func(true, "placementId : " + _placementId + " / State : " + std::string(engine::ToString(_state)),
                   false);
}

void AdsSystem_AdNetwork::OnShowFailure(const std::string& _placementId, engine::ShowError _error,
                                        const std::string& _message) {
    // The message starts with "placementId : " and so is never blank, which means the base shows
    // the failure toast as well as logging.
    OnAdsDone_Func(false,
                   "placementId : " + _placementId + " / _error : " + std::string(engine::ToString(_error)) +
                       " / Msg : " + _message,
                   false);
}

}  // namespace Brindle::SDK::Ads
