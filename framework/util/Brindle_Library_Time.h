/*
 * Offers stateless static helpers for date arithmetic, for conversion between DateTime and
 * TimeSpan through their ticks, and for clock text built from the TimeFormat patterns.
 */
#pragma once
// The framework helpers' time part: dates and clock text.
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Brindle {

class Brindle_Library_Time {
public:
    // Each 00 is a minimum width of two digits, so 5 shows as 05 while 125 minutes show in full.
    static constexpr std::string_view TimeFormat_HMSms = "{0:00}:{1:00}:{2:00}.{3:00}";
    static constexpr std::string_view TimeFormat_MSms = "{0:00}:{1:00}.{2:00}";
    static constexpr std::string_view TimeFormat_HMS = "{0:00}:{1:00}:{2:00}";
    static constexpr std::string_view TimeFormat_MS = "{0:00}:{1:00}";
    static constexpr std::string_view TimeFormat_Sms = "{0:00}.{1:00}";
    static constexpr std::string_view TimeFormat_S = "{0:00}";

    static engine::DateTime GetMidNight_Func(engine::DateTime dt);
    static engine::DateTime GetNextDayOfWeek_Func(engine::DateTime dt, engine::DayOfWeek day);
    static engine::DateTime GetNextBeginningOfMonth_Func(engine::DateTime dt);
    static engine::DateTime GetAfterDay_Func(engine::DateTime dt, int days, bool isMidnight);
    static double GetTotalSec_Func(engine::DateTime dt) { return GetTimeSpan_Func(dt).TotalSeconds(); }
    static double GetTotalMin_Func(engine::DateTime dt) { return GetTimeSpan_Func(dt).TotalMinutes(); }
    // Carries the ticks over unchanged, so the span runs from the zero date-time to dt, not from
    // midnight; the total seconds and minutes above rest on it.
    static engine::TimeSpan GetTimeSpan_Func(engine::DateTime dt) { return engine::TimeSpan(dt.Ticks()); }
    // True when target falls on a later date than dt; a later time on the same date gives false.
    static bool IsPassedDay_Func(engine::DateTime dt, engine::DateTime target);
    // The hour flag comes before the milliseconds flag here. The DateTime overload takes them the
    // other way round, and swapped arguments still compile.
    static std::string ToString_HMS_Func(engine::TimeSpan span, bool isIncludeHour, bool isIncludeMilliSecond);
    static std::string ToString_HMS_Func(engine::DateTime dt, bool isIncludeMilliSecond, bool isIncludeHour);
    static std::string ToString_MS_Func(engine::DateTime dt, bool isIncludeMilliSecond, bool isIncludeSecondToMinute);
    // A negative span gives the zero date-time.
    static engine::DateTime ToDateTime_Func(engine::TimeSpan span);
    static std::string ToString_Time_Func(engine::DateTime value, bool isIncludeMinuteToHour, bool isIncludeMilliSecond,
                                          bool isIncludeHour, bool isIncludeSecondToMinute);
};

}  // namespace Brindle
