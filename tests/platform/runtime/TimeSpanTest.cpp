/*
 * Tests TimeSpan, a signed 64-bit count of ticks of 100 ns each. The value tests cover
 * construction, components, factories and arithmetic, where a result out of range must throw
 * rather than wrap. The text tests cover the default form, which must parse back to the same span,
 * then the shorter forms accepted on input, rounding of long fractions, and format strings.
 * Parsing separates text of the wrong shape (FormatError) from text with a value out of range
 * (overflow_error).
 */
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/runtime/FormatError.h"

namespace engine {
namespace {

TEST(TimeSpanValue, ComponentsAndTotals) {
    // Five arguments run from days down to milliseconds; three are hours, minutes and seconds,
    // four start at days, and a single one is ticks.
    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // Components of a negative span carry its sign.
    TimeSpan n = -t;
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Minutes(), -3);
    EXPECT_EQ(n.Seconds(), -4);
    EXPECT_EQ(n.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
    EXPECT_EQ(TimeSpan::Zero().Ticks(), 0);
    // Hours beyond a day carry into the days.
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
}

TEST(TimeSpanValue, FactoriesTruncateToTicksAndCheckRange) {
    // The value is 12,345,678.9 ticks; the fraction is cut off, not rounded.
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12'345'678);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5'000);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5).Ticks(), -90 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeSpan::FromHours(2).Ticks(), 2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // NaN is an invalid argument, while an infinity counts as an overflow.
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(-1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(INFINITY), std::overflow_error);
}

TEST(TimeSpanValue, ArithmeticOverflowThrowsInsteadOfWrapping) {
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_EQ(TimeSpan(-1, 0, 0).Duration(), TimeSpan(1, 0, 0));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero());
    // Negative ticks reach one further than positive ones, so MinValue has no positive
    // counterpart: negating it or taking its Duration must throw.
    const std::function<void()> cases[] = {
        [] { TimeSpan::MaxValue() + TimeSpan(1); },
        [] { TimeSpan::MinValue() - TimeSpan(1); },
        [] { -TimeSpan::MinValue(); },
        [] { TimeSpan::MinValue().Duration(); },
        [] { TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX); },
    };
    for (const auto& c : cases) EXPECT_THROW(c(), std::overflow_error);
}

struct TextCase {
    TimeSpan span;
    const char* text;
};

TEST(TimeSpanText, DefaultTextRoundTrips) {
    const TextCase cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan(-1, 0, 0), "-01:00:00"},
        {TimeSpan::FromDays(-1.5), "-1.12:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    // Each row is checked both ways. MinValue is the hard one to parse: its digits without the
    // sign are one tick more than MaxValue can hold.
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpanText, ParsesShortFormsAndRejectsBadOnes) {
    // A lone number is days, two parts are hours and minutes, and days may be set off by a colon
    // as well as a dot.
    const TextCase good[] = {
        {TimeSpan(1, 2, 0), "1:2"},           {TimeSpan(5, 0, 0, 0), "5"},
        {TimeSpan(1, 2, 3, 4), "1:02:03:04"}, {TimeSpan(0, 0, 0, 1, 500), " 00:00:01.5 "},
        {TimeSpan(-2, 0, 0, 0), "-2"},        {TimeSpan(3, 4, 5, 6), "3.04:05:06"},
    };
    for (const auto& c : good) EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;

    // These have a valid shape but a part or total out of range. The last text is MaxValue plus
    // one tick.
    for (const char* text : {"24:00:00", "1:60", "0:0:60", "12345678901234", "-99999999999999999999", "10675200",
                             "10675199.02:48:05.4775808"}) {
        EXPECT_THROW(TimeSpan::Parse(text), std::overflow_error) << text;
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << text;
    }
    for (const char* text : {"abc", "", "1.2.3", "1:", "1::2", "1.02:03:04:05", "1:02:03x", "--1"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << text;
        try {
            TimeSpan::Parse(text);
            ADD_FAILURE() << text << " parsed";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
        }
    }
}

// The eighth digit is a tenth of a tick, so 0.00000005 s is half a tick and rounds up to 1. The
// row ending in 499...9 must stay at 1,234,567, which fails if the digits are rounded in stages.
// Rounding can carry into the seconds, and a negative span rounds by its magnitude.
TEST(TimeSpanText, FractionsPastSevenDigitsRoundToTheTick) {
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"00:00:00.00000001", 0},
        {"00:00:00.00000005", 1},
        {"00:00:00.12345678", 1'234'568},
        {"00:00:00.12345674", 1'234'567},
        {"00:00:00.1234567499999999999", 1'234'567},
        {"00:00:00.99999995", TimeSpan::TicksPerSecond},
        {"-00:00:01.00000005", -(TimeSpan::TicksPerSecond + 1)},
        {"10675199.02:48:05.4775807", INT64_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan::Parse(c.text).Ticks(), c.ticks) << c.text;
    EXPECT_EQ(TimeSpan::Parse("10675199").Days(), 10675199);
}

TEST(TimeSpanText, StandardAndCustomFormats) {
    TimeSpan t(0, 1, 2, 3, 40);
    struct Row {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    // "g" leaves out zero days and trailing zeros of the fraction, "G" writes both in full, and
    // "T" gives the default text. A custom format writes no sign, so -t appears as "01:02"; a
    // caller who needs the sign must add it.
    const Row rows[] = {
        {t, "g", "1:02:03.04"},
        {t, "G", "0:01:02:03.0400000"},
        {TimeSpan(1, 2, 3, 4), "g", "1:2:03:04"},
        {-TimeSpan(1, 2, 3, 4, 500), "g", "-1:2:03:04.5"},
        {TimeSpan::Zero(), "g", "0:00:00"},
        {-TimeSpan(1), "G", "-0:00:00:00.0000001"},
        {TimeSpan(2, 0, 0, 0), "T", "2.00:00:00"},
        {t, "hh\\:mm\\:ss", "01:02:03"},
        {t, "h':'m", "1:2"},
        {t, "mm\\:ss\\.ff", "02:03.04"},
        {t, "ss\\.FFF", "03.04"},
        {TimeSpan(3, 4, 5, 6), "dd\\.hh", "03.04"},
        {-t, "hh\\:mm", "01:02"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.span.ToString(r.format), r.expected) << r.format;
    // In a custom format a colon must be escaped or quoted, "hhh" is too long, and a fraction has
    // at most seven digits.
    for (const char* bad : {"hh:mm", "q", "hhh", "ffffffff", "'open"}) {
        EXPECT_THROW(t.ToString(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace engine
