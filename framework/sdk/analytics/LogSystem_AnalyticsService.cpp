/*
 * Sends game events to the analytics service. Init_Func at layer 0 starts a chain: initialize the
 * service, check for required consents, then report success with the user id. OnLog_Func builds
 * the parameter list of each event in the shared paramDic, sends it and flushes, while Update
 * polls the service.
 */
#include "framework/sdk/analytics/LogSystem_AnalyticsService.h"

#include <exception>
#include <unordered_set>

#include "platform/runtime/Log.h"

namespace Brindle::SDK::TrackingLog {

LogSystem_AnalyticsService::~LogSystem_AnalyticsService() = default;

// A service placed in service_ takes precedence over the shared instance, and the code here
// reaches the service through this method.
engine::AnalyticsService& LogSystem_AnalyticsService::Service() {
    return service_ ? *service_ : engine::AnalyticsService::Instance();
}

void LogSystem_AnalyticsService::Init_Func(int _layer) {
    LogSystem_Manager::Init_Func(_layer);
    // Dropped for every layer, so the next GetUserID_Func asks the service again; the parameters
    // and the start-up belong to layer 0 alone.
    userID.reset();
    if (_layer != 0) return;
    paramDic.clear();
    StartUp_Func();
}

void LogSystem_AnalyticsService::StartUp_Func() {
    // The continuations may run after this component is gone, so they hold a Ref and test it
    // first. The service is captured by plain reference and has to outlive the chain.
    engine::Ref<LogSystem_AnalyticsService> self = this;
    engine::AnalyticsService& service = Service();
    service.InitializeAsync().Then([self, &service](const engine::AnalyticsTask<>& init) {
        if (!self) return;
        if (init.IsFaulted()) {
            // Result is called here for its exception, whose text goes into the log; the chain
            // ends without a consent check.
            try {
                init.Result();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(LogStr) + "Init failed : " + e.what());
            }
            return;
        }
        service.CheckForRequiredConsents().Then([self](const engine::AnalyticsTask<std::vector<std::string>>& check) {
            if (!self) return;
            // A consent failure is a warning with its reason, other exceptions are errors. Either
            // one returns before success is reported.
            try {
                check.Result();
            } catch (const engine::ConsentCheckException& e) {
                engine::Log::Warning(std::string(LogStr) + "Exception : " + e.what() +
                                     " / Reason : " + std::string(e.ReasonName()));
                return;
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(LogStr) + "Init failed : " + e.what());
                return;
            }
            self->OnInitializeDone_Func(true, "_userID : " + self->GetUserID_Func());
        });
    });
}

const std::string& LogSystem_AnalyticsService::GetUserID_Func() {
    // The id is cached, but a blank one is asked for again on each call. The returned reference
    // points into userID and must not be kept across Init_Func, which resets it.
    if (!userID || userID->find_first_not_of(" \t\r\n") == std::string::npos) userID = Service().GetAnalyticsUserID();
    return *userID;
}

void LogSystem_AnalyticsService::OnLog_Func(const std::string& _eventName,
                                            const std::vector<ParamData>& _paramDataArr) {
    paramDic.clear();
    std::unordered_set<std::string_view> names;
    for (const ParamData& p : _paramDataArr) {
        // insert gives false for a name already seen: with "a", "b", "a" the third stops the
        // event, and the two collected parameters are cleared. The set holds views into the
        // caller's array, which outlives it.
        if (!names.insert(p.parameter).second) {
            engine::Log::Error(std::string(LogStr) + "Event Name : " + _eventName + " not sent: the parameter '" +
                               p.parameter + "' is given twice");
            paramDic.clear();
            return;
        }
        paramDic.push_back({p.parameter, p.value});
    }
    try {
        Service().CustomData(_eventName, paramDic);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(LogStr) + "Event Name : " + _eventName + " not sent: " + e.what());
        return;
    }
    // Reached just when CustomData did not throw, so a refused event is neither flushed nor
    // reported as done.
    Service().Flush();
    OnLogDone_Func(_eventName);
}

std::string LogSystem_AnalyticsService::GetLogKey_AD_Func(AdLogType _type) {
    switch (_type) {
        case AdLogType::Impression: return "Impression";
        case AdLogType::Try: return "Try";
        case AdLogType::WatchDone: return "WatchDone";
        case AdLogType::Fail: return "Fail";
        // None shares the fallback below with values outside the enum.
        case AdLogType::None: break;
    }
    return "None";
}

void LogSystem_AnalyticsService::SetLog_Func(const std::string& _eventName, bool, const std::vector<ParamData>&) {
    engine::Log::Warning(std::string(LogStr) + "Event Name : " + _eventName +
                         " not sent: ad events are not recorded by this wrapper");
}

// Polls through Service(), so a service set in service_ is the one driven.
void LogSystem_AnalyticsService::Update() { Service().Poll(); }

}  // namespace Brindle::SDK::TrackingLog
