#pragma once
// The game's analytics: the defeat and victory events with their eight values.
// The stage and the store levels come from the play managers, which hand the
// wrapper a source for them (SetParamSource_Func); the best stage and the
// attempt count come from the user record.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "framework/sdk/analytics/LogSystem_AnalyticsService.h"

class LogSystem_Manager : public Brindle::SDK::TrackingLog::LogSystem_AnalyticsService {
    BRINDLE_COMPONENT(LogSystem_Manager, Brindle::SDK::TrackingLog::LogSystem_AnalyticsService)
public:
    // The store parameters in StoreBtnType order (AttackUp = 0 ... AllKill = 4).
    static constexpr std::array<std::string_view, 5> StoreParamNames{"AttackUp", "HpMaxUp", "HealUp", "GoldRewardUp",
                                                                     "AllKill"};

    // Where the play values are read when an event is sent.
    struct ParamSource {
        std::function<int()> stageLevel;                  // the stage reached ("StageID")
        std::function<int(int _storeBtnType)> upgradeLv;  // the level of a store button, by its StoreBtnType number
    };

    inline static engine::Ref<LogSystem_Manager> Instance;

    void Init_Func(int _layer) override;
    void SetParamSource_Func(ParamSource _source) { paramSource_ = std::move(_source); }

    // Builds StageID, BestStageID, TryCount and the five store levels and sends
    // the event. Without a source for the play values or a user record the
    // event is not sent and the missing piece is logged.
    void OnLogOverride_Func(std::string_view _eventName);

private:
    ParamSource paramSource_;
};
