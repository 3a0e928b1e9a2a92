/*
 * Runs the float_chars functions and the standard library's side by side, so the expected results
 * are computed and not written down. Two helpers, Std and C, turn a value into text under the same
 * mode number, and ExpectSameText compares their results in each mode. The writing test feeds it
 * chosen edge values and then seeded random ones. The reading test compares error code, end
 * position and value, once for double and once for float.
 */
#include "platform/runtime/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

// The C-library forms (the browser build's) against the standard library's:
// the same text for every value, the same value and end for every text.
namespace engine {
namespace {

// Mode 0 is the shortest text in whichever form the library picks, mode 1 the shortest scientific
// text, and other modes fixed text with `precision` places. Modes 0 and 1 ignore `precision`.
template <class T>
std::string Std(T v, int mode, int precision = 0) {
    // The longest text here is that of the largest double with 17 places: 309 digits, a point and
    // the places make 327 characters.
    char b[512];
    std::to_chars_result r = mode == 0   ? std::to_chars(b, b + sizeof b, v)
                             : mode == 1 ? std::to_chars(b, b + sizeof b, v, std::chars_format::scientific)
                                         : std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, precision);
    return std::string(b, r.ptr);
}

// Mode 0 is held against the library call that takes no format, so with the flag set Shortest must
// make the same choice between fixed and scientific.
template <class T>
std::string C(T v, int mode, int precision = 0) {
    char b[512];
    std::to_chars_result r = mode == 0 ? float_chars::Shortest(b, b + sizeof b, v, true, std::chars_format::fixed)
                             : mode == 1
                                 ? float_chars::Shortest(b, b + sizeof b, v, false, std::chars_format::scientific)
                                 : float_chars::ToChars(b, b + sizeof b, v, std::chars_format::fixed, precision);
    // EXPECT is needed here because ASSERT only works in functions that return void.
    EXPECT_EQ(r.ec, std::errc());
    return std::string(b, r.ptr);
}

template <class T>
void ExpectSameText(T v) {
    // The shortest scientific text identifies the value exactly, which a rounded print in a
    // failure message would not.
    SCOPED_TRACE(Std(v, 1));
    EXPECT_EQ(C(v, 0), Std(v, 0));
    EXPECT_EQ(C(v, 1), Std(v, 1));
    // Zero places brings out ties such as 2.5, and 17 places shows digits past the shortest text:
    // 0.1 becomes 0.10000000000000001.
    for (int places : {0, 1, 3, 17}) EXPECT_EQ(C(v, 2, places), Std(v, 2, places));
}

TEST(FloatChars, WritesWhatTheStandardLibraryWrites) {
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              0.3,
                              1.0 / 3,
                              2.5,
                              1e20,
                              1e21,
                              1.5e-7,
                              123456,
                              1e-300,
                              5e-324,
                              1e308,
                              -42.25,
                              0.00001,
                              1e16,
                              1e15,
                              9.5,
                              0.5,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double v : doubles) ExpectSameText(v);
    const float floats[] = {0.0f, 1.0f, 0.1f, 3.4e38f, 1e-45f, 16777216.0f, 0.2f, -7.75f, 1e10f};
    for (float v : floats) ExpectSameText(v);
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        // Random bits, taken as a double, spread over all exponents, which random numbers from a
        // plain range would not do. Patterns for infinity and NaN are passed over.
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        ExpectSameText(d);
        // The top 24 bits fit a float's significand exactly, and the exponent runs from -60 to 19,
        // so the conversion to float loses nothing.
        ExpectSameText(
            static_cast<float>(std::ldexp(static_cast<double>(bits >> 40), static_cast<int>(bits % 80) - 60)));
    }
}

TEST(FloatChars, ReadsWhatTheStandardLibraryReads) {
    // Some texts are only partly numbers: "1e+" ends after the 1, and "0x1p3" reads as 0 and ends
    // at the x. A leading plus or space is an error. 9007199254740993 lies halfway between two
    // doubles and must go to the even one, 9007199254740992.
    const char* texts[] = {"0",
                           "-0",
                           "1.5",
                           ".5",
                           "5.",
                           "1e5",
                           "1e",
                           "1e+",
                           "1.5e-3x",
                           "-2.5E+2",
                           "inf",
                           "-INF",
                           "infinity",
                           "nan",
                           "1e400",
                           "1e-400",
                           "",
                           "-",
                           "+1",
                           " 1",
                           "0x1p3",
                           "abc",
                           "12.34.5",
                           "9007199254740993",
                           "1.00000011920928955"};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("'") + text + "'");
        const char* end = text + std::strlen(text);
        // Both start from the same odd value, so a text that fails must leave the two results
        // equally untouched.
        double a = 99, b = 99;
        std::from_chars_result x = std::from_chars(text, end, a);
        std::from_chars_result y = float_chars::FromChars(text, end, b);
        EXPECT_EQ(y.ec, x.ec);
        EXPECT_EQ(y.ptr - text, x.ptr - text);
        // NaN is unequal to itself, so it needs its own check.
        if (std::isnan(a)) {
            EXPECT_TRUE(std::isnan(b));
        } else {
            EXPECT_EQ(b, a);
        }
        // Float is read from the text again, since reading a double first and narrowing it could
        // round twice.
        float fa = 99, fb = 99;
        x = std::from_chars(text, end, fa);
        y = float_chars::FromChars(text, end, fb);
        EXPECT_EQ(y.ec, x.ec);
        EXPECT_EQ(y.ptr - text, x.ptr - text);
        if (!std::isnan(fa)) {
            EXPECT_EQ(fb, fa);
        }
    }
}

}  // namespace
}  // namespace engine
