/*
 * Runs one ad request from the overlay going up to the caller hearing the result. OnAds_Func
 * stores the callback and hands over to the subclass, which must end each request with
 * OnAdsDone_Func; that call takes the overlay down, answers the caller and loads ads again.
 */
#include "framework/sdk/ads/AdsSystem_Manager.h"

#include "framework/loading/LoadingSystem_Manager.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"

namespace Brindle::SDK::Ads {

using Loading::LoadingSystem_Manager;

void AdsSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    isOfficialTestMode = false;
    Deactivate_Func(true);
}

std::string AdsSystem_Manager::MsgSuffix(const std::string& _msg) {
    if (Brindle_Library::IsNullOrWhiteSpace_Func(_msg)) return {};
    return " / (Msg) " + _msg;
}

void AdsSystem_Manager::OnInitializeDone_Func(bool _isSuccess, const std::string& _msg) {
    engine::Log::Info(std::string(LogStr) + "Init Result : " + (_isSuccess ? "True" : "False") + MsgSuffix(_msg));
    // The latest report wins, so a failed initialization after a good one turns IsInitialize back
    // to false.
    isInitialize = _isSuccess;
}

void AdsSystem_Manager::OnLoadDone_Func(bool _isSuccess, const std::string& _msg) {
    engine::Log::Info(std::string(LogStr) + "Load Result : " + (_isSuccess ? "True" : "False") + MsgSuffix(_msg));
}

void AdsSystem_Manager::ShowFailToast_Func() {
    UI::UI_Toast_Manager* toast = UI::UI_Toast_Manager::Instance.Get();
    if (!toast) return;
    std::optional<std::string> lczKey = toast->GetLczKey_Func(UI::ToastKey::AdsFail);
    if (lczKey) toast->Activate_WithLcz_Func(*lczKey, nullptr, false);
}

void AdsSystem_Manager::OnAds_Func(Callback _callbackDel, AdType _adType) {
    if (LoadingSystem_Manager::Instance) {
        LoadingSystem_Manager::Instance->OnLoading_Func(LoadingSystem_Manager::LoadingType::Simple, nullptr);
    }
    // Overlay and callback are both in place before the subclass is called, so a result reported
    // from inside that call finds them. A null callback also replaces an earlier one.
    callbackDel = std::move(_callbackDel);
    OnAdsProcess_Official_Func(_adType, isOfficialTestMode);
}

void AdsSystem_Manager::OnAdsDone_Func(bool _isSuccess, const std::string& _msg, bool _isTestCall) {
    // A test call or a blank message skips both the log line and the toast; the steps below still
    // run.
    if (!_isTestCall && !Brindle_Library::IsNullOrWhiteSpace_Func(_msg)) {
        std::string line =
            std::string(LogStr) + "Watch Result : " + (_isSuccess ? "True" : "False") + " / (Msg) " + _msg;
        if (!_isSuccess) ShowFailToast_Func();
        engine::Log::Info(line);
    }
    // The overlay goes down before the callback, so a callback that requests another ad keeps the
    // overlay it has just raised.
    if (LoadingSystem_Manager::Instance) {
        LoadingSystem_Manager::Instance->OffLoading_Func(LoadingSystem_Manager::LoadingType::Simple, nullptr);
    }
    if (callbackDel) {
        // Kept after the call: a later report without a new request calls it again.
        Callback cb = callbackDel;
        // The callback may call OnAds_Func, which overwrites callbackDel; running the copy keeps
        // the function alive until it returns.
        cb(_isSuccess);
    }
    OnAdvertisementLoad_Func();
}

}  // namespace Brindle::SDK::Ads
