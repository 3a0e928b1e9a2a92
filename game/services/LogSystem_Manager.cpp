/*
 * Gathers the values of an analytics event from the play source and the user record, sends them
 * through the base class and then tells the game the same values. SetParamSource_Func must have
 * supplied both functions before an event can go out.
 */
#include "game/services/LogSystem_Manager.h"

#include "game/shared/GameContext.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/runtime/Log.h"

void LogSystem_Manager::Init_Func(int _layer) {
    LogSystem_AnalyticsService::Init_Func(_layer);
    if (_layer == 0) Instance = this;
}

void LogSystem_Manager::OnLogOverride_Func(std::string_view _eventName) {
    const std::string name(_eventName);
    ::UserSystem_Manager* user = ::UserSystem_Manager::Instance.Get();
    // Names the first missing source only; user is tested before userData because it may be null.
    const char* missing = !paramSource_.stageLevel   ? "the stage (SetParamSource_Func)"
                          : !paramSource_.upgradeLv  ? "the store levels (SetParamSource_Func)"
                          : !user || !user->userData ? "the user record"
                                                     : nullptr;
    if (missing) {
        engine::Log::Error(std::string(LogStr) + "Event Name : " + name + " not sent: no source for " + missing);
        return;
    }
    AnalyticsSent sent{name, {}};
    sent.params.emplace_back("StageID", paramSource_.stageLevel());
    sent.params.emplace_back("BestStageID", user->common.GetBestStage_Func());
    sent.params.emplace_back("TryCount", user->common.GetTryCount_Func());
    for (size_t i = 0; i < StoreParamNames.size(); ++i) {
        // The position in StoreParamNames is the button number passed on: 0 reads AttackUp, 4
        // reads AllKill.
        sent.params.emplace_back(std::string(StoreParamNames[i]), paramSource_.upgradeLv(static_cast<int>(i)));
    }
    std::vector<ParamData> params;
    for (const auto& [parameter, value] : sent.params) params.emplace_back(parameter, value);
    OnLog_Func(name, params);
    GameContext::Current().analyticsSent.Send(sent);
}

BRINDLE_REGISTER(LogSystem_Manager)
