/*
 * Reduces the convenience calls to the virtual sends a subclass supplies. A single key and value
 * becomes a one-element list for OnLog_Func, while the ad calls take their name from
 * GetLogKey_AD_Func and go through SetLog_Func with one "AdType" parameter. Instance is set by the
 * layer 0 pass, so callers of later layers can reach it.
 */
#include "framework/sdk/analytics/LogSystem_Manager.h"

#include "platform/runtime/Log.h"

namespace Brindle::SDK::TrackingLog {

// Pure virtual in the class, yet a body is required because the destructor of a subclass calls it.
LogSystem_Manager::~LogSystem_Manager() = default;

void LogSystem_Manager::Init_Func(int _layer) {
    if (_layer == 0) Instance = this;
}

void LogSystem_Manager::OnLog_Func(const std::string& _eventName, const std::string& _key,
                                   engine::AnalyticsValue _value) {
    OnLog_Func(_eventName, std::vector<ParamData>{ParamData(_key, std::move(_value))});
}

void LogSystem_Manager::OnLog_AD_Impression_Func(const std::string& _adTypeStr) {
    SetLog_Func(GetLogKey_AD_Func(AdLogType::Impression), false, {ParamData("AdType", _adTypeStr)});
}

void LogSystem_Manager::OnLog_AD_Try_Func(const std::string& _adTypeStr) {
    SetLog_Func(GetLogKey_AD_Func(AdLogType::Try), false, {ParamData("AdType", _adTypeStr)});
}

void LogSystem_Manager::OnLog_AD_Result_Func(bool _isResult, const std::string& _adTypeStr) {
    SetLog_Func(GetLogKey_AD_Func(_isResult ? AdLogType::WatchDone : AdLogType::Fail), false,
                {ParamData("AdType", _adTypeStr)});
}

void LogSystem_Manager::OnInitializeDone_Func(bool _isSuccess, const std::string& _msg) {
    isInitialize = _isSuccess;
    std::string line = std::string(LogStr) + "Init Result : " + (_isSuccess ? "True" : "False");
    // A message of spaces, tabs or line ends counts as blank and adds nothing.
    if (_msg.find_first_not_of(" \t\r\n") != std::string::npos) line += " / (Msg) " + _msg;
    engine::Log::Info(line);
}

void LogSystem_Manager::OnLogDone_Func(const std::string& _eventName) {
    engine::Log::Info(std::string(LogStr) + "Event Name : " + _eventName);
}

}  // namespace Brindle::SDK::TrackingLog
