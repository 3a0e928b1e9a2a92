/*
 * Checks calendar arithmetic, formatting, parsing and time zone conversion of DateTime, mostly
 * through tables of inputs with expected results. Equality looks at the ticks and ignores the
 * kind, so tests assert the kind separately where it matters. One tick is 100 nanoseconds, counted
 * from 0001-01-01. Tests that set a local zone use the TimeZoneTest fixture, since TZ belongs to
 * the whole process; a fixed present comes from ScopedClock, which puts the system clock back at
 * the end of its block.
 */
#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "platform/runtime/Clock.h"
#include "platform/runtime/FormatError.h"

namespace engine {
namespace {

// Runs a test under a POSIX TZ rule (no zone database needed) and restores TZ.
class TimeZoneTest : public testing::Test {
protected:
    // tzset makes the C library read TZ again; setting the variable alone may leave the earlier
    // rule in force.
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Copies the old value at once, because the pointer from getenv may no longer hold it after
    // setenv. The flag tells an unset variable from an empty one.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (old) oldZone_ = old;
    }
    // Runs after a failed assertion too, so a zone set by one test does not reach the next.
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", oldZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

// Leaves out the kind and the part below a second, so tests that care about those compare Kind()
// or Ticks() as well.
std::string Ymd(const DateTime& d) { return d.ToString("yyyy-MM-dd HH:mm:ss"); }

TEST(DateTimeConstruction, BadFieldsThrowNamingTheField) {
    struct Bad {
        std::function<void()> make;
        const char* field;
    };
    // Each value lies one step outside its range, such as hour 24 or year 0. The day limit depends
    // on month and year: 29 fails in February 2023, while February 2024 fails first at 30.
    const Bad cases[] = {
        {[] { DateTime(2023, 2, 29); }, "day 29"},
        {[] { DateTime(2024, 2, 30); }, "day 30"},
        {[] { DateTime(2024, 4, 31); }, "day 31"},
        {[] { DateTime(2024, 13, 1); }, "month 13"},
        {[] { DateTime(2024, 0, 1); }, "month 0"},
        {[] { DateTime(0, 1, 1); }, "year 0"},
        {[] { DateTime(10000, 1, 1); }, "year 10000"},
        {[] { DateTime(2024, 1, 1, 24, 0, 0); }, "hour 24"},
        {[] { DateTime(2024, 1, 1, 0, 60, 0); }, "minute 60"},
        {[] { DateTime(2024, 1, 1, 0, 0, -1); }, "second -1"},
        {[] { DateTime(2024, 1, 1, 0, 0, 0, 1000); }, "millisecond 1000"},
        {[] { DateTime(DateTime::MaxTicks + 1); }, "ticks"},
        {[] { DateTime::DaysInMonth(2024, 13); }, "month 13"},
    };
    for (const auto& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.field << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(DateTimeCalendar, ComponentsDayOfWeekAndDayOfYear) {
    struct Row {
        DateTime date;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // March 1 shows the century rule: in 1900, which is no leap year, it is day 31 + 28 + 1 = 60,
    // and in 2024 it is 31 + 29 + 1 = 61.
    const Row rows[] = {
        {DateTime(2024, 2, 29), DayOfWeek::Thursday, 60},  {DateTime(1, 1, 1), DayOfWeek::Monday, 1},
        {DateTime(2000, 1, 1), DayOfWeek::Saturday, 1},    {DateTime(2023, 12, 31), DayOfWeek::Sunday, 365},
        {DateTime(2024, 12, 31), DayOfWeek::Tuesday, 366}, {DateTime(9999, 12, 31), DayOfWeek::Friday, 365},
        {DateTime(1900, 3, 1), DayOfWeek::Thursday, 60},   {DateTime(2024, 3, 1), DayOfWeek::Friday, 61},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.date.DayOfWeek(), r.weekday) << Ymd(r.date);
        EXPECT_EQ(r.date.DayOfYear(), r.dayOfYear) << Ymd(r.date);
    }
    DateTime t(2024, 2, 29, 13, 5, 9, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 5, 9, 123));
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // 738,885 days lie between 0001-01-01 and 2024-01-01, and a day has 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000LL);
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
    // Divisible by 4 makes a leap year, except for centuries not divisible by 400: 2000 is one,
    // 1900 and 2100 are not. Year 0 throws instead of answering false.
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

struct AddCase {
    const char* name;
    DateTime start;
    std::function<DateTime(const DateTime&)> add;
    DateTime expected;
};

TEST(DateTimeArithmetic, AcrossMonthEndsAndLeapDays) {
    // Days and smaller units are spans and may be fractional: 1.5 days from 28 February 2024 is
    // noon on the 29th, and 1.5 ms is 15,000 ticks. Months and years move the calendar fields and
    // keep the time of day; a day that the target month lacks becomes its last day. So January 31
    // plus one month is February 29 in 2024 but 28 in 2023, and a leap day moved to 2100 lands on
    // the 28th. Negative months borrow from the year: January 2024 less 13 is December 2022.
    const AddCase cases[] = {
        {"leap day + 1 day", DateTime(2024, 2, 29), [](auto& d) { return d.AddDays(1); }, DateTime(2024, 3, 1)},
        {"Feb 28 leap + 1 day", DateTime(2024, 2, 28), [](auto& d) { return d.AddDays(1); }, DateTime(2024, 2, 29)},
        {"Feb 28 + 1 day", DateTime(2023, 2, 28), [](auto& d) { return d.AddDays(1); }, DateTime(2023, 3, 1)},
        {"new year's eve + 1 day", DateTime(2023, 12, 31), [](auto& d) { return d.AddDays(1); }, DateTime(2024, 1, 1)},
        {"Mar 1 - 1 day", DateTime(2024, 3, 1), [](auto& d) { return d.AddDays(-1); }, DateTime(2024, 2, 29)},
        {"1.5 days", DateTime(2024, 2, 28), [](auto& d) { return d.AddDays(1.5); }, DateTime(2024, 2, 29, 12, 0, 0)},
        {"365 days over a leap day", DateTime(2024, 1, 1), [](auto& d) { return d.AddDays(365); },
         DateTime(2024, 12, 31)},
        {"Jan 31 + 1 month leap", DateTime(2024, 1, 31, 13, 5, 9), [](auto& d) { return d.AddMonths(1); },
         DateTime(2024, 2, 29, 13, 5, 9)},
        {"Jan 31 + 1 month", DateTime(2023, 1, 31), [](auto& d) { return d.AddMonths(1); }, DateTime(2023, 2, 28)},
        {"leap day + 12 months", DateTime(2024, 2, 29), [](auto& d) { return d.AddMonths(12); }, DateTime(2025, 2, 28)},
        {"Mar 31 - 1 month", DateTime(2024, 3, 31), [](auto& d) { return d.AddMonths(-1); }, DateTime(2024, 2, 29)},
        {"May 31 + 1 month", DateTime(2024, 5, 31), [](auto& d) { return d.AddMonths(1); }, DateTime(2024, 6, 30)},
        {"Dec + 1 month", DateTime(2024, 12, 15), [](auto& d) { return d.AddMonths(1); }, DateTime(2025, 1, 15)},
        {"Jan - 1 month", DateTime(2024, 1, 15), [](auto& d) { return d.AddMonths(-1); }, DateTime(2023, 12, 15)},
        {"Jan - 13 months", DateTime(2024, 1, 15), [](auto& d) { return d.AddMonths(-13); }, DateTime(2022, 12, 15)},
        {"leap day + 1 year", DateTime(2024, 2, 29), [](auto& d) { return d.AddYears(1); }, DateTime(2025, 2, 28)},
        {"leap day + 4 years", DateTime(2024, 2, 29), [](auto& d) { return d.AddYears(4); }, DateTime(2028, 2, 29)},
        {"leap day - 4 years", DateTime(2024, 2, 29), [](auto& d) { return d.AddYears(-4); }, DateTime(2020, 2, 29)},
        {"leap day to 2100", DateTime(2024, 2, 29), [](auto& d) { return d.AddYears(76); }, DateTime(2100, 2, 28)},
        {"last second + 1 s", DateTime(2023, 12, 31, 23, 59, 59), [](auto& d) { return d.AddSeconds(1); },
         DateTime(2024, 1, 1)},
        {"half an hour back", DateTime(2024, 3, 1), [](auto& d) { return d.AddHours(-0.5); },
         DateTime(2024, 2, 29, 23, 30, 0)},
        {"90 minutes", DateTime(2024, 2, 29, 23, 0, 0), [](auto& d) { return d.AddMinutes(90); },
         DateTime(2024, 3, 1, 0, 30, 0)},
        {"1.5 ms", DateTime(2024, 1, 1), [](auto& d) { return d.AddMilliseconds(1.5); },
         DateTime(DateTime(2024, 1, 1).Ticks() + 15'000)},
        {"span of a day", DateTime(2024, 2, 29), [](auto& d) { return d + TimeSpan(1, 0, 0, 0); },
         DateTime(2024, 3, 1)},
    };
    // The text comparison gives readable failures; the tick comparison after it catches
    // differences below a second, as in the 1.5 ms case.
    for (const auto& c : cases) EXPECT_EQ(Ymd(c.add(c.start)), Ymd(c.expected)) << c.name;
    for (const auto& c : cases) EXPECT_EQ(c.add(c.start).Ticks(), c.expected.Ticks()) << c.name;
}

TEST(DateTimeArithmetic, KindIsKeptAndDifferencesAreSpans) {
    DateTime utc(2024, 2, 28, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    // Two days and not one, since February 29 lies between; swapping the operands gives the
    // negative span.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(2, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 28) - DateTime(2024, 3, 1), TimeSpan(-2, 0, 0, 0));
    EXPECT_LT(DateTime(2024, 2, 28), DateTime(2024, 2, 29));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
}

TEST(DateTimeArithmetic, ResultsOutsideTheCalendarThrow) {
    // The check has to cover the argument as well as the sum: 1e300 and NaN cannot be turned into
    // a tick count, and 120,001 months is over 10,000 years, more than the calendar holds. A
    // single tick before the minimum is already an error.
    const std::function<void()> cases[] = {
        [] { DateTime::MaxValue().AddDays(1); },
        [] { DateTime::MinValue().AddTicks(-1); },
        [] { DateTime::MinValue().AddSeconds(-0.5); },
        [] { DateTime(2024, 1, 1).AddMonths(120'001); },
        [] { DateTime(9999, 12, 1).AddMonths(1); },
        [] { DateTime(1, 1, 1).AddYears(-1); },
        [] { DateTime(2024, 1, 1).AddDays(1e300); },
        [] { DateTime(2024, 1, 1).AddDays(std::nan("")); },
        [] { DateTime::MaxValue().Add(TimeSpan::MaxValue()); },
    };
    for (const auto& c : cases) EXPECT_THROW(c(), std::out_of_range);
}

struct TextCase {
    const char* format;
    const char* expected;
};

TEST(DateTimeText, DefaultAndCustomFormats) {
    // 70 milliseconds tells the fraction forms apart: fff gives 070, ff gives 07, f gives 0, and
    // FFF drops the trailing zero to give 07.
    DateTime t(2024, 2, 29, 13, 5, 9, 70);
    EXPECT_EQ(t.ToString(), "02/29/2024 13:05:09");
    // A lone letter is a standard format, so d prints the whole date, while %d asks for the day
    // field. Two quoted pieces side by side join without a quote mark, which makes 'o''clock'
    // print oclock.
    const TextCase cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-02-29 13:05:09.070"},
        {"yy/M/d h:m:s tt", "24/2/29 1:5:9 PM"},
        {"dddd, MMMM d", "Thursday, February 29"},
        {"ddd MMM", "Thu Feb"},
        {"'Day' d", "Day 29"},
        {"\"at\" HH\\h", "at 13h"},
        {"ss.FFF", "09.07"},
        {"ss.ff", "09.07"},
        {"ss.f", "09.0"},
        {"%d", "29"},
        {"%M", "2"},
        {"y", "2024 February"},
        {"d", "02/29/2024"},
        {"D", "Thursday, 29 February 2024"},
        {"g", "02/29/2024 13:05"},
        {"s", "2024-02-29T13:05:09"},
        {"t", "13:05"},
        {"T", "13:05:09"},
        {"o", "2024-02-29T13:05:09.0700000"},
        {"M", "February 29"},
        {"yyyyy", "02024"},
        {"HH:mm 'o''clock'", "13:05 oclock"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.format), c.expected) << c.format;

    // Half past midnight shows that hour 0 is 12 on the 12-hour clock. With no fraction FFF drops
    // the point as well, and the UTC kind adds a Z to the o format that the unspecified value
    // above lacks.
    DateTime midnight(2024, 1, 1, 0, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(midnight.ToString("h:mm tt"), "12:30 AM");
    EXPECT_EQ(midnight.ToString("hh:mm t"), "12:30 A");
    EXPECT_EQ(midnight.ToString("ss.FFF"), "00");
    EXPECT_EQ(midnight.ToString("o"), "2024-01-01T00:30:00.0000000Z");
    EXPECT_EQ(midnight.ToString("u"), "2024-01-01 00:30:00Z");
    EXPECT_EQ(midnight.ToString("R"), "Mon, 01 Jan 2024 00:30:00 GMT");
}

TEST(DateTimeText, MalformedFormatsThrow) {
    DateTime t(2024, 2, 29);
    // In turn: an unknown lone letter, eight fraction digits where seven is the limit, an unclosed
    // quote, a backslash with nothing after it, and a percent sign with no letter.
    for (const char* format : {"q", "ffffffff", "'open", "yyyy\\", "%"}) {
        EXPECT_THROW(t.ToString(format), FormatError) << format;
    }
}

TEST(DateTimeParse, RoundTripsDefaultAndIsoTexts) {
    struct Row {
        const char* text;
        DateTime expected;
    };
    // Slash dates put the month first, dashed ones the year. A short fraction is scaled, so .5 is
    // 5,000,000 ticks. Rounding happens once on the whole fraction: .12345674999 is 1,234,567.4999
    // ticks and stays down, while rounding digit by digit would lift it. A carry reaches the
    // seconds, as .99999995 turns 9 into 10.
    const Row rows[] = {
        {"02/29/2024 13:05:09", DateTime(2024, 2, 29, 13, 5, 9)},
        {"2/9/2024", DateTime(2024, 2, 9)},
        {"12/31/2023 23:59", DateTime(2023, 12, 31, 23, 59, 0)},
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024-02-29T13:05:09", DateTime(2024, 2, 29, 13, 5, 9)},
        {"  2024-02-29 13:05  ", DateTime(2024, 2, 29, 13, 5, 0)},
        {"2024-02-29T13:05:09.1234567", DateTime(DateTime(2024, 2, 29, 13, 5, 9).Ticks() + 1'234'567)},
        {"2024-02-29T13:05:09.5", DateTime(2024, 2, 29, 13, 5, 9, 500)},
        // Past 7 digits the fraction rounds to the nearest tick, halves up.
        {"2024-02-29T13:05:09.12345678", DateTime(DateTime(2024, 2, 29, 13, 5, 9).Ticks() + 1'234'568)},
        {"2024-02-29T13:05:09.12345674999", DateTime(DateTime(2024, 2, 29, 13, 5, 9).Ticks() + 1'234'567)},
        {"2024-02-29T13:05:09.99999995", DateTime(2024, 2, 29, 13, 5, 10)},
        {"2024-02-29T13:05:09.00000001", DateTime(2024, 2, 29, 13, 5, 9)},
        {"0001-01-01T00:00:00", DateTime::MinValue()},
        {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& r : rows) {
        DateTime parsed = DateTime::Parse(r.text);
        EXPECT_EQ(parsed.Ticks(), r.expected.Ticks()) << r.text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << r.text;
    }
    for (const DateTime& d : {DateTime(2024, 2, 29, 13, 5, 9), DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59)}) {
        EXPECT_EQ(DateTime::Parse(d.ToString()), d) << d.ToString();
        EXPECT_EQ(DateTime::Parse(d.ToString("s")), d) << d.ToString("s");
    }
    // 42 ticks print as .0000042, so seven fraction digits are needed to get the same value back.
    DateTime precise(DateTime(2024, 2, 29, 13, 5, 9).Ticks() + 42);
    EXPECT_EQ(DateTime::Parse(precise.ToString("yyyy-MM-ddTHH:mm:ss.fffffff")).Ticks(), precise.Ticks());
}

TEST(DateTimeParse, BadTextsThrowNamingTheField) {
    struct Bad {
        const char* text;
        const char* fault;
    };
    // Dashed dates need a two-digit month, though slash dates accept 2/9/2024, and a slash date
    // needs a four-digit year. The last text has valid fields, but its fraction rounds up to the
    // tick after the maximum.
    const Bad cases[] = {
        {"02/30/2024", "day"},
        {"13/01/2024", "month"},
        {"2024-02-29T25:00", "hour"},
        {"2024-02-29T12:61", "minute"},
        {"hello", "no date"},
        {"2024-02-29T13:05:09X", "unexpected"},
        {"", "no date"},
        {"2024-2-29", "month"},
        {"02/29/24", "year"},
        {"0000-01-01", "year"},
        {"2024-02-29T13:05:09.", "fraction"},
        {"9999-12-31T23:59:59.99999995", "past the last"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::TryParse(c.text).has_value()) << c.text;
        try {
            DateTime::Parse(c.text);
            ADD_FAILURE() << c.text << " parsed";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            // The message also quotes the whole input, even when it is empty.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.text + "\""), std::string::npos) << e.what();
        }
    }
}

TEST_F(TimeZoneTest, OffsetsFollowTzIncludingDaylightSaving) {
    // POSIX offsets count westwards, so KST-9 is nine hours ahead of UTC. 15:00 UTC is then
    // midnight of the next day, and February 29 becomes March 1.
    SetZone("KST-9");
    EXPECT_EQ(DateTime::LocalUtcOffset(DateTime(2024, 2, 29, 15, 0, 0, DateTimeKind::Utc)), TimeSpan(9, 0, 0));
    DateTime local = DateTime(2024, 2, 29, 15, 0, 0, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(Ymd(local), "2024-03-01 00:00:00");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    DateTime back = local.ToUniversalTime();
    EXPECT_EQ(Ymd(back), "2024-02-29 15:00:00");
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // An unspecified value is UTC for ToLocalTime and local for ToUniversalTime.
    EXPECT_EQ(Ymd(DateTime(2024, 1, 1).ToLocalTime()), "2024-01-01 09:00:00");
    EXPECT_EQ(Ymd(DateTime(2024, 1, 1).ToUniversalTime()), "2023-12-31 15:00:00");
    EXPECT_EQ(local.ToString("zzz"), "+09:00");
    EXPECT_EQ(local.ToString("zz z"), "+09 +9");

    // Five hours behind UTC, with daylight saving from the second Sunday of March to the first
    // Sunday of November; January therefore gives -5 and July -4.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTime::LocalUtcOffset(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local)), TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::LocalUtcOffset(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local)), TimeSpan(-4, 0, 0));
    EXPECT_EQ(DateTime::LocalUtcOffset(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(-4, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("%K"), "-04:00");
}

TEST_F(TimeZoneTest, ZonedIsoTextBecomesLocalTime) {
    SetZone("KST-9");
    DateTime z = DateTime::Parse("2024-02-29T15:00:00Z");
    EXPECT_EQ(z.Kind(), DateTimeKind::Local);
    EXPECT_EQ(Ymd(z), "2024-03-01 00:00:00");
    // The conversion passes through UTC: 15:00 at +01:00 is 14:00 UTC, then 23:00 at +9. The next
    // text is 16:30 UTC, or 01:30 the following day, and shows that the colon in the offset is
    // optional.
    EXPECT_EQ(Ymd(DateTime::Parse("2024-02-29T15:00:00+01:00")), "2024-02-29 23:00:00");
    EXPECT_EQ(Ymd(DateTime::Parse("2024-02-29T15:00:00-0130")), "2024-03-01 01:30:00");
}

TEST_F(TimeZoneTest, NowAndUtcNowComeFromTheClockSource) {
    SetZone("KST-9");
    {
        // The source gives UTC, so Now adds nine hours. Today is the date in the local zone, March
        // 1, though it is still February 29 in UTC.
        ScopedClock clock([] { return DateTime(2024, 2, 29, 15, 0, 0, DateTimeKind::Utc); });
        EXPECT_EQ(Ymd(DateTime::Now()), "2024-03-01 00:00:00");
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
        EXPECT_EQ(Ymd(DateTime::UtcNow()), "2024-02-29 15:00:00");
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(Ymd(DateTime::Today()), "2024-03-01 00:00:00");
    }
    {
        // A source may also answer in local time: Now then keeps the value and UtcNow subtracts
        // nine hours, 23:59:59 becoming 14:59:59.
        ScopedClock clock([] { return DateTime(2024, 12, 31, 23, 59, 59, 800, DateTimeKind::Local); });
        EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-12-31 23:59:59.800");
        EXPECT_EQ(Ymd(DateTime::UtcNow()), "2024-12-31 14:59:59");
    }
    // Back on the system clock.
    DateTime system = Clock::SystemUtcNow();
    EXPECT_LT((DateTime::UtcNow() - system).Duration(), TimeSpan::FromSeconds(5));
}

}  // namespace
}  // namespace engine
