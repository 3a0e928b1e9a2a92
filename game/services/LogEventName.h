#pragma once
// The game's analytics event names.
#include <string_view>

struct LogEventName {
    static constexpr std::string_view LogEvent_Defeat = "LogEvent_Defeat";
    static constexpr std::string_view LogEvent_Victory = "LogEvent_Victory";
};
