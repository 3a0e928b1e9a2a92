#pragma once
// The video-ads wrapper: the request flow, the loading overlay while an ad is
// asked for, the failure toast and the result reporting. A subclass drives an
// ads SDK (placement choice, loading, showing) and reports back through
// OnInitializeDone_Func, OnLoadDone_Func and OnAdsDone_Func.
//
// One request at a time: a second request before the first is reported
// replaces the stored callback.
#include <functional>
#include <string>
#include <string_view>

#include "framework/sdk/ads/AdType.h"
#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/Component.h"

namespace Brindle::SDK::Ads {

class AdsSystem_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(AdsSystem_Manager, engine::Component)
public:
    static constexpr std::string_view LogStr = "Brindle Ads) ";
    using Callback = std::function<void(bool)>;

    inline static engine::Ref<AdsSystem_Manager> Instance;

    Callback callbackDel;
    bool isOfficialTestMode = true;

    bool IsInitialize() const { return isInitialize; }

    void Init_Func(int _layer) override;
    virtual void Activate_Func() {}
    virtual void OnAdvertisementLoad_Func() = 0;
    virtual void OnAdsProcess_Official_Func(AdType _adType, bool _isTestMode) = 0;
    virtual void Deactivate_Func(bool) {}

    void OnAds_Func(AdType _adType) { OnAds_Func(nullptr, _adType); }
    void OnAds_Func(Callback _callbackDel, AdType _adType);

protected:
    void OnInitializeDone_Func(bool _isSuccess, const std::string& _msg);
    void OnLoadDone_Func(bool _isSuccess, const std::string& _msg);
    virtual void OnAdsDone_Func(bool _isSuccess, const std::string& _msg, bool _isTestCall);
    // The "AdsFail" toast, when the scene has a toast manager.
    void ShowFailToast_Func();
    // " / (Msg) " + msg, or nothing for a blank msg.
    static std::string MsgSuffix(const std::string& _msg);

    bool isInitialize = false;
};

}  // namespace Brindle::SDK::Ads
