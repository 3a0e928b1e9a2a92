#include "game/services/LogSystem_Manager.h"

#include "game/services/GameEvents.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/runtime/Log.h"

void LogSystem_Manager::Init_Func(int _layer) {
    LogSystem_AnalyticsService::Init_Func(_layer);
    if (_layer == 0) Instance = this;
}

void LogSystem_Manager::OnLogOverride_Func(std::string_view _eventName) {
    const std::string name(_eventName);
    ::UserSystem_Manager* user = ::UserSystem_Manager::Instance.Get();
    const char* missing = !paramSource_.stageLevel   ? "the stage (SetParamSource_Func)"
                          : !paramSource_.upgradeLv  ? "the store levels (SetParamSource_Func)"
                          : !user || !user->userData ? "the user record"
                                                     : nullptr;
    if (missing) {
        engine::Log::Error(std::string(LogStr) + "Event Name : " + name + " not sent: no source for " + missing);
        return;
    }
    std::vector<ParamData> params;
    params.emplace_back("StageID", paramSource_.stageLevel());
    params.emplace_back("BestStageID", user->common.GetBestStage_Func());
    params.emplace_back("TryCount", user->common.GetTryCount_Func());
    for (size_t i = 0; i < StoreParamNames.size(); ++i) {
        params.emplace_back(std::string(StoreParamNames[i]), paramSource_.upgradeLv(static_cast<int>(i)));
    }
    OnLog_Func(name, params);
    nlohmann::json told = nlohmann::json::object();
    for (const ParamData& p : params)
        told[p.parameter] = std::visit([](const auto& v) { return nlohmann::json(v); }, p.value);
    GameEvents::Tell("analytics", {{"event", name}, {"params", told}});
}

BRINDLE_REGISTER(LogSystem_Manager)
