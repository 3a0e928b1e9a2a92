/*
 * Computes upcoming calendar points and writes times as clock text. The public text methods all
 * end in ClockText, which picks one of the TimeFormat patterns by four flags. Spans reach it with
 * their total hours, date-times with their hour of the day.
 */
#include "framework/util/Brindle_Library_Time.h"

#include <cstdint>

#include "platform/runtime/Format.h"

namespace Brindle {

using engine::DateTime;
using engine::Format;
using engine::TimeSpan;

// The midnight that ends dt's day; a dt already at midnight gives the one a day later.
DateTime Brindle_Library_Time::GetMidNight_Func(DateTime dt) { return dt.Date().AddDays(1); }

DateTime Brindle_Library_Time::GetNextDayOfWeek_Func(DateTime dt, engine::DayOfWeek day) {
    // Adding 7 before the remainder keeps the result in 0..6 when the wanted day comes earlier in
    // the week: Wednesday to Monday is -2, so 5 days.
    int days = (static_cast<int>(day) - static_cast<int>(dt.DayOfWeek()) + 7) % 7;
    // The same weekday means a week ahead, never dt's own day.
    if (days == 0) days = 7;
    return dt.Date().AddDays(days);
}

DateTime Brindle_Library_Time::GetNextBeginningOfMonth_Func(DateTime dt) {
    // Going to day 1 before adding the month keeps month lengths out of it: 31 January leads to 1
    // February, and December rolls into the next year. The Kind of dt is kept.
    return DateTime(dt.Year(), dt.Month(), 1, dt.Kind()).AddMonths(1);
}

DateTime Brindle_Library_Time::GetAfterDay_Func(DateTime dt, int days, bool isMidnight) {
    // With isMidnight the result is the end of the day reached: 10 May 15:00 plus 1 day gives 12
    // May 00:00.
    DateTime after = dt.AddDays(days);
    return isMidnight ? GetMidNight_Func(after) : after;
}

bool Brindle_Library_Time::IsPassedDay_Func(DateTime dt, DateTime target) {
    if (target <= dt) return false;
    // The target is later at this point, so one smaller part proves a later date; two times on the
    // same date have all three parts equal.
    return dt.Day() < target.Day() || dt.Month() < target.Month() || dt.Year() < target.Year();
}

namespace {
// The clock text of hours (not limited to a day), minutes, seconds and milliseconds.
std::string ClockText(std::int64_t h, int m, int s, int ms, bool isIncludeMinuteToHour, bool isIncludeMilliSecond,
                      bool isIncludeHour, bool isIncludeSecondToMinute) {
    if (isIncludeMinuteToHour) {
        // Hours fold into minutes, so 1:02:03 becomes 62:03, or 3723 when the minutes fold into
        // seconds too. isIncludeHour has no effect on this path.
        const std::int64_t minutes = m + 60 * h;
        if (isIncludeSecondToMinute) {
            const std::int64_t seconds = minutes * 60 + s;
            return isIncludeMilliSecond ? Format::Composite(Brindle_Library_Time::TimeFormat_Sms, seconds, ms)
                                        : Format::Composite(Brindle_Library_Time::TimeFormat_S, seconds);
        }
        return isIncludeMilliSecond ? Format::Composite(Brindle_Library_Time::TimeFormat_MSms, minutes, s, ms)
                                    : Format::Composite(Brindle_Library_Time::TimeFormat_MS, minutes, s);
    }
    if (isIncludeMilliSecond) {
        return isIncludeHour ? Format::Composite(Brindle_Library_Time::TimeFormat_HMSms, h, m, s, ms)
                             : Format::Composite(Brindle_Library_Time::TimeFormat_MSms, m, s, ms);
    }
    // Without isIncludeHour the hours are dropped, not added to the minutes: 1:02:03 shows as
    // "02:03".
    return isIncludeHour ? Format::Composite(Brindle_Library_Time::TimeFormat_HMS, h, m, s)
                         : Format::Composite(Brindle_Library_Time::TimeFormat_MS, m, s);
}
}  // namespace

std::string Brindle_Library_Time::ToString_HMS_Func(TimeSpan span, bool isIncludeHour, bool isIncludeMilliSecond) {
    // A span of a day or more shows its total hours ("25:30:00"), as a clock never would.
    const TimeSpan t(span.Ticks() < 0 ? 0 : span.Ticks());
    return ClockText(t.Ticks() / TimeSpan::TicksPerHour, t.Minutes(), t.Seconds(), t.Milliseconds(), false,
                     isIncludeMilliSecond, isIncludeHour, false);
}

std::string Brindle_Library_Time::ToString_HMS_Func(DateTime dt, bool isIncludeMilliSecond, bool isIncludeHour) {
    return ToString_Time_Func(dt, false, isIncludeMilliSecond, isIncludeHour, false);
}

std::string Brindle_Library_Time::ToString_MS_Func(DateTime dt, bool isIncludeMilliSecond,
                                                   bool isIncludeSecondToMinute) {
    return ToString_Time_Func(dt, true, isIncludeMilliSecond, false, isIncludeSecondToMinute);
}

DateTime Brindle_Library_Time::ToDateTime_Func(TimeSpan span) { return DateTime(span.Ticks() < 0 ? 0 : span.Ticks()); }

std::string Brindle_Library_Time::ToString_Time_Func(DateTime value, bool isIncludeMinuteToHour,
                                                     bool isIncludeMilliSecond, bool isIncludeHour,
                                                     bool isIncludeSecondToMinute) {
    return ClockText(value.Hour(), value.Minute(), value.Second(), value.Millisecond(), isIncludeMinuteToHour,
                     isIncludeMilliSecond, isIncludeHour, isIncludeSecondToMinute);
}

}  // namespace Brindle
