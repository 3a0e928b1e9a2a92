/*
 * Checks the time formatting and calendar helpers of Brindle_Library against tables of fixed
 * dates, so nothing here depends on the current time. The formatting tests cover how hours fold
 * into minutes and minutes into seconds, how milliseconds are padded and how long or negative
 * spans print. The date tests cover steps to a later weekday, midnight or month, and whether a
 * calendar day has passed.
 */
#include <gtest/gtest.h>

#include "framework/util/Brindle_Library.h"

using Brindle::Brindle_Library;
using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

TEST(TimeText, EveryRowOfTheFormatTable) {
    struct Row {
        bool minutesFoldHours, secondsFoldMinutes, millis, hour;
        const char* expected;
    };
    // One hour, 2 minutes, 3 seconds and 5 ms. Folded fully that is 3600 + 120 + 3 = 3723 seconds;
    // folding the hour alone gives 60 + 2 = 62 minutes. The 5 ms print as 05.
    const DateTime t(2024, 3, 9, 1, 2, 3, 5);
    const Row rows[] = {
        {true, true, false, false, "3723"},
        {true, true, true, false, "3723.05"},
        {true, false, false, false, "62:03"},
        {true, false, true, false, "62:03.05"},
        {false, false, true, true, "01:02:03.05"},
        {false, false, true, false, "02:03.05"},
        {false, false, false, true, "01:02:03"},
        {false, false, false, false, "02:03"},
        // the hour is ignored when minutes fold hours, and seconds fold only then
        {true, true, false, true, "3723"},
        {false, true, false, false, "02:03"},
    };
    for (const Row& r : rows) {
        // The argument order differs from the row's: millis and hour come before
        // secondsFoldMinutes. Four adjacent bools would compile in a wrong order too.
        EXPECT_EQ(Brindle_Library::ToString_Time_Func(t, r.minutesFoldHours, r.millis, r.hour, r.secondsFoldMinutes),
                  r.expected);
    }
}

TEST(TimeText, MillisecondsPrintWithAtLeastTwoDigitsAndSpansBelowZeroReadZero) {
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(0, 0, 1, 2, 123), true, true), "00:01:02.123");
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(0, 0, 1, 2, 5), false, true), "01:02.05");
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(0, 2, 3, 4), true, false), "02:03:04");
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan::FromSeconds(-5), true, false), "00:00:00");
    // A day or more shows its total hours.
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(25, 30, 0), true, false), "25:30:00");
    // 3 days and 2 hours make 3 * 24 + 2 = 74 hours, so the hour field may grow past two digits.
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(3, 2, 3, 4, 5), true, true), "74:03:04.05");
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(TimeSpan(400, 0, 0, 1), true, false), "9600:00:01");
    // The flags swap places between overloads: a TimeSpan takes hour, then milliseconds, while a
    // DateTime takes milliseconds, then hour. Here false, true therefore prints hours and no
    // milliseconds.
    EXPECT_EQ(Brindle_Library::ToString_HMS_Func(DateTime(2024, 1, 1, 5, 6, 7), false, true), "05:06:07");
    // The hour is folded into the minutes, 60 + 6 = 66. With both flags set, as in the next check,
    // the minute is folded too: 60 + 7 = 67 seconds.
    EXPECT_EQ(Brindle_Library::ToString_MS_Func(DateTime(2024, 1, 1, 1, 6, 7), false, false), "66:07");
    EXPECT_EQ(Brindle_Library::ToString_MS_Func(DateTime(2024, 1, 1, 0, 1, 7, 250), true, true), "67.250");
}

TEST(Dates, NextWeekdayMidnightAndMonthStart) {
    const DateTime monday(2024, 3, 4, 15, 30, 0);  // a Monday
    ASSERT_EQ(monday.DayOfWeek(), DayOfWeek::Monday);
    struct Row {
        DayOfWeek day;
        DateTime expected;
    };
    // Asking for Monday on a Monday gives the one a week later, not the same day. The 15:30 is
    // dropped, so the results are midnights.
    const Row rows[] = {{DayOfWeek::Monday, DateTime(2024, 3, 11)},
                        {DayOfWeek::Tuesday, DateTime(2024, 3, 5)},
                        {DayOfWeek::Sunday, DateTime(2024, 3, 10)},
                        {DayOfWeek::Saturday, DateTime(2024, 3, 9)}};
    for (const Row& r : rows) EXPECT_EQ(Brindle_Library::GetNextDayOfWeek_Func(monday, r.day), r.expected);

    // The midnight meant is the one that ends the given day; 2024 is a leap year, so February 28
    // leads to the 29th. A time already at midnight still moves on a whole day, as the next check
    // shows.
    EXPECT_EQ(Brindle_Library::GetMidNight_Func(DateTime(2024, 2, 28, 23, 59, 59)), DateTime(2024, 2, 29));
    EXPECT_EQ(Brindle_Library::GetMidNight_Func(DateTime(2024, 12, 31)), DateTime(2025, 1, 1));
    EXPECT_EQ(Brindle_Library::GetNextBeginningOfMonth_Func(DateTime(2024, 12, 15, 8, 0, 0)), DateTime(2025, 1, 1));
    EXPECT_EQ(Brindle_Library::GetNextBeginningOfMonth_Func(DateTime(2024, 1, 31)), DateTime(2024, 2, 1));
    EXPECT_EQ(Brindle_Library::GetAfterDay_Func(monday, 2, false), DateTime(2024, 3, 6, 15, 30, 0));
    // With true, two days are added first and the result then moves to the following midnight:
    // March 6 at 15:30 becomes March 7 at 00:00.
    EXPECT_EQ(Brindle_Library::GetAfterDay_Func(monday, 2, true), DateTime(2024, 3, 7));
    // The DateTime is built from the ticks of one hour, so the totals are counted from tick zero.
    EXPECT_DOUBLE_EQ(Brindle_Library::GetTotalSec_Func(DateTime(TimeSpan(0, 1, 0, 0).Ticks())), 3600.0);
    EXPECT_DOUBLE_EQ(Brindle_Library::GetTotalMin_Func(DateTime(TimeSpan(0, 1, 0, 0).Ticks())), 60.0);
}

TEST(Dates, PassedDay) {
    struct Row {
        DateTime dt, target;
        bool expected;
    };
    // Calendar days are compared, not elapsed time: one second across New Year counts, 15 hours
    // within one day do not. January 15 to February 10 shows that the day number alone cannot
    // decide, and an earlier target gives false.
    const Row rows[] = {
        {DateTime(2024, 1, 31), DateTime(2024, 2, 1), true},
        {DateTime(2024, 1, 10, 8, 0, 0), DateTime(2024, 1, 10, 23, 0, 0), false},
        {DateTime(2024, 2, 1), DateTime(2024, 1, 31), false},
        {DateTime(2023, 12, 31, 23, 59, 59), DateTime(2024, 1, 1), true},
        {DateTime(2024, 1, 15), DateTime(2024, 2, 10), true},
        {DateTime(2024, 5, 5), DateTime(2024, 5, 5), false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Brindle_Library::IsPassedDay_Func(r.dt, r.target), r.expected)
            << r.dt.ToString() << " -> " << r.target.ToString();
    }
}

}  // namespace
