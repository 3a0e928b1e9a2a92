#pragma once
// The analytics wrapper: events with named values, sent through a subclass
// that drives an analytics SDK. Every log line starts with LogStr.
#include <string>
#include <string_view>
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/Component.h"
#include "platform/sdk/analytics/AnalyticsEvent.h"

namespace Brindle::SDK::TrackingLog {

class LogSystem_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(LogSystem_Manager, engine::Component)
public:
    static constexpr std::string_view LogStr = "Brindle TrackingLog) ";

    struct ParamData {
        std::string parameter;
        engine::AnalyticsValue value;
        ParamData(std::string _parameter, engine::AnalyticsValue _value)
            : parameter(std::move(_parameter)), value(std::move(_value)) {}
    };
    enum class AdLogType { None = 0, Impression = 1, Try = 2, WatchDone = 3, Fail = 4 };

    inline static engine::Ref<LogSystem_Manager> Instance;

    ~LogSystem_Manager() override = 0;

    bool IsInitialize() const { return isInitialize; }

    // Layer 0: the instance.
    void Init_Func(int _layer) override;
    // Sends one event with its parameters.
    virtual void OnLog_Func(const std::string& _eventName, const std::vector<ParamData>& _paramDataArr) = 0;
    // One event with one parameter.
    void OnLog_Func(const std::string& _eventName, const std::string& _key, engine::AnalyticsValue _value);
    virtual std::string GetLogKey_AD_Func(AdLogType _type) = 0;
    virtual void SetLog_Func(const std::string& _eventName, bool _isContainDefaultParam,
                             const std::vector<ParamData>& _paramDataArr) = 0;

    // Ad events, named by GetLogKey_AD_Func, with one parameter "AdType".
    void OnLog_AD_Impression_Func(const std::string& _adTypeStr);
    void OnLog_AD_Try_Func(const std::string& _adTypeStr);
    void OnLog_AD_Result_Func(bool _isResult, const std::string& _adTypeStr);

protected:
    // Keeps the result and logs "Init Result : True / (Msg) ..." (no message part for a blank one).
    void OnInitializeDone_Func(bool _isSuccess, const std::string& _msg);
    void OnLogDone_Func(const std::string& _eventName);

    bool isInitialize = false;
};

}  // namespace Brindle::SDK::TrackingLog
