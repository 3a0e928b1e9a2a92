/*
 * Checks the conversion of floats to a base-ten number and the arithmetic on it, mostly by
 * comparing printed text, because the text shows the number of decimal places as well as the
 * value. The limits under test are seven significant digits from a float, 28 decimal places and a
 * 96-bit mantissa. Values too large throw overflow_error, while digits beyond the last place are
 * rounded away.
 */
#include "platform/runtime/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

// A float becomes a decimal of its 7 significant digits, ties to even.
TEST(Decimal, FloatConvertsThroughSevenSignificantDigits) {
    // For example, 123456789.0f is stored as 123456792; 1234567.92 rounds to 1234568, giving
    // 123456800. At the small end the last place is 1e-28: 7.97e-27 is 79.7 of those units, rounds
    // to 80 and prints without the trailing zero.
    const FloatCase cases[] = {
        {1.05f, "1.05"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1"},
        {0.5f, "0.5"},
        {-2.5f, "-2.5"},
        {1e-5f, "0.00001"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {999.5f, "999.5"},
        {16777215.0f, "16777220"},  // 8 digits round up
        {10000005.0f, "10000000"},  // a tie goes to the even neighbour
        {10000015.0f, "10000020"},
        {123456789.0f, "123456800"},
        {1e28f, "9999999000000000000000000000"} /* 9.9999994e27 */,
        {1.2345678e-20f, "0.00000000000000000001234568"},
        // Where 28 places hold fewer than 7 digits: the exact value rounded once.
        {7.97e-27f, "0.000000000000000000000000008"},
        {-7.97e-27f, "-0.000000000000000000000000008"},
        {2.3312148e-23f, "0.0000000000000000000000233121"},
        {3.3e-25f, "0.00000000000000000000000033"},
        {5.5e-28f, "0.0000000000000000000000000005"},
        {1e-30f, "0"},
        {0.0f, "0"},
        {-0.0f, "0"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.text) << c.value;
    }
}

TEST(Decimal, FloatsOutsideTheRangeThrow) {
    const float bad[] = {3.4e38f, -1e29f, std::numeric_limits<float>::infinity(), std::nanf("")};
    for (float f : bad) EXPECT_THROW(Decimal::FromFloat(f), std::overflow_error) << f;
}

TEST(Decimal, SevenDigitsCoverEveryFiniteFloat) {
    // Works beyond the decimal's own range, here 3402823 times 10 to the 32nd. Trailing zeros are
    // dropped and the sign is kept apart, so -1.05 becomes 105 with exponent -2.
    Decimal::FloatDigits d = Decimal::SevenDigits(3.4028235e38f);
    EXPECT_EQ(d.mantissa, 3402823u);  // 3.40282346...e38
    EXPECT_EQ(d.exponent, 32);
    d = Decimal::SevenDigits(-1.05f);
    EXPECT_EQ(d.mantissa, 105u);
    EXPECT_EQ(d.exponent, -2);
    EXPECT_TRUE(d.negative);
}

TEST(Decimal, ArithmeticIsExactAndKeepsTheScale) {
    Decimal f = Decimal::FromFloat(1.05f);
    // 1.05 less 1 is 0.05 with two places; times 1000 it is 50.00, as the product keeps those two
    // places.
    Decimal frac = (f - f.Truncate()) * Decimal(1000);
    EXPECT_EQ(frac.ToString(), "50.00");
    EXPECT_EQ(frac.Truncate().ToInt32(), 50);
    EXPECT_EQ((Decimal::FromFloat(0.1f) + Decimal::FromFloat(0.2f)).ToString(), "0.3");
    EXPECT_EQ((Decimal(5) - Decimal::FromFloat(7.25f)).ToString(), "-2.25");
    // Truncation goes towards zero, not down to -3.
    EXPECT_EQ(Decimal::FromFloat(-2.75f).Truncate().ToString(), "-2");
    EXPECT_EQ(Decimal::FromFloat(-2.75f).ToInt64(), -2);
    EXPECT_EQ(Decimal::FromFloat(1.5f), Decimal::FromFloat(1.50f) * Decimal(1));
    EXPECT_LT(Decimal::FromFloat(-0.5f), Decimal(0));
    EXPECT_GT(Decimal::FromFloat(0.001f), Decimal(0));
    EXPECT_DOUBLE_EQ(Decimal::FromFloat(1.05f).ToDouble(), 1.05);
}

TEST(Decimal, ScalesPastTwentyEightRoundOnceHalfToEven) {
    Decimal tiny = Decimal::FromFloat(1e-15f);
    // Holds the first 27 decimal places, so the digit appended below is the 28th.
    const char* place28 = "0.000000000000000000000000000";
    EXPECT_EQ((tiny * tiny).ToString(), std::string(place28) + "0");  // 1e-30 rounds away, the scale stays
    struct Case {
        unsigned mantissa;
        int scale;
        const char* lastDigit;
    } cases[] = {
        {246, 30, "2"},  // one rounding step (2.46 -> 2), not two (2.46 -> 2.5 -> 3)
        {25, 29, "2"},   // ties to even
        {35, 29, "4"},
        {251, 30, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal::FromParts(c.mantissa, c.scale, false).ToString(), std::string(place28) + c.lastDigit)
            << c.mantissa << "e-" << c.scale;
    }
    Decimal a = Decimal::FromParts(15, 15, false);  // 1.5e-14 squared is 2.25e-28
    EXPECT_EQ((a * a).ToString(), std::string(place28) + "2");
}

TEST(Decimal, ResultsBeyondNinetySixBitsThrow) {
    // 7e28 is within the 96-bit limit of about 7.9e28, but twice that is not. The two conversions
    // below fit a decimal but not the integer: 1e20 exceeds about 9.2e18, and 3e9 exceeds
    // 2147483647.
    Decimal big = Decimal::FromFloat(7e28f);
    EXPECT_THROW(big + big, std::overflow_error);
    EXPECT_THROW(big * Decimal(2), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(1e20f).ToInt64(), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(3e9f).ToInt32(), std::overflow_error);
}

}  // namespace
}  // namespace engine
