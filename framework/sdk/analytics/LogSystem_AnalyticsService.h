#pragma once
// The analytics wrapper over the platform's analytics SDK: start-up and the
// consent check run in the background from layer 0; events are recorded with
// their parameters and flushed at once. The SDK's finished work is delivered
// every frame by this component.
#include <optional>
#include <string>
#include <vector>

#include "framework/sdk/analytics/LogSystem_Manager.h"
#include "platform/sdk/analytics/AnalyticsService.h"

namespace Brindle::SDK::TrackingLog {

class LogSystem_AnalyticsService : public LogSystem_Manager {
    BRINDLE_COMPONENT(LogSystem_AnalyticsService, LogSystem_Manager)
public:
    // Reused for every event, cleared before each.
    std::vector<engine::AnalyticsParam> paramDic;
    std::optional<std::string> userID;

    ~LogSystem_AnalyticsService() override = 0;

    void Init_Func(int _layer) override;
    // Records the event and asks for a flush. A parameter name given twice
    // (or a value the SDK refuses) sends nothing and logs the event and the reason.
    void OnLog_Func(const std::string& _eventName, const std::vector<ParamData>& _paramDataArr) override;
    using LogSystem_Manager::OnLog_Func;
    // "Impression", "Try", "WatchDone", "Fail".
    std::string GetLogKey_AD_Func(AdLogType _type) override;
    // Not provided by this wrapper: logs that the ad event was not sent.
    void SetLog_Func(const std::string& _eventName, bool _isContainDefaultParam,
                     const std::vector<ParamData>& _paramDataArr) override;
    // The analytics user id, fetched from the SDK once.
    const std::string& GetUserID_Func();

    void Update() override;

    // The SDK instance in use (the process-wide one unless tests set another).
    static engine::AnalyticsService& Service();
    static void SetService_Func(engine::AnalyticsService* _service) { service_ = _service; }

private:
    void StartUp_Func();
    inline static engine::AnalyticsService* service_ = nullptr;
};

}  // namespace Brindle::SDK::TrackingLog
