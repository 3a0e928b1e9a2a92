/*
 * Pins down the formatting of numbers as tables of value, format and exact text. The parameterised
 * tables all feed one test that calls FormatArg::ToString; the tests after them cover the Format
 * shortcuts, Composite with its numbered items, and the messages of FormatError. The C++ type of a
 * value counts as much as its number, because int, long long, float and double can give different
 * texts for the same format. A literal's suffix is therefore part of its case.
 */
#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {
namespace {

// The value is held as a FormatArg so that rows of different types fit one table. `expected` is
// the whole text in the parameterised tables, but only a part of the message in the test of
// unknown formats.
struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a parameter. Without
// it a failure would show the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << "format \"" << c.format << "\" -> \"" << c.expected << "\""; }

// Custom formats have rules of their own in the tables. A comma after the last digit place divides
// by 1000, so 1234567 under "#,##0," becomes 1234.567 and then "1,235". The section is chosen
// after rounding: 0.001 under "0.0;(0.0);zero" rounds to 0.0 and takes the third one. An empty
// second section falls back to the first, with the minus sign kept.
class StandardFormat : public testing::TestWithParam<Case> {};

// A negative value that rounds to zero keeps its sign, so -0.4 under "N0" is "-0". Negative zero
// depends on type and format: a double's general text is "-0" and a float's is "0", yet the float
// under "F1" is "-0.0".
TEST_P(StandardFormat, MatchesInvariantText) {
    const Case& c = GetParam();
    // Rounding works on the exact binary value: 2.5 is a true tie and gives "3" under "N0", but
    // 1.45 is stored slightly below the tie and gives "1.4" under "N1". Custom formats cut to 15
    // digits first, which turns 1.005 into a tie, so "0.##" gives "1.01" where "F2" gives "1.00".
    EXPECT_EQ(c.value.ToString(c.format), c.expected);
}

// Grouped and fixed texts round the exact value half away from zero.
INSTANTIATE_TEST_SUITE_P(
    NumberAndFixed, StandardFormat,
    testing::Values(Case{1234.5, "N1", "1,234.5"}, Case{-1500, "N0", "-1,500"}, Case{2.5, "N0", "3"},
                    Case{3.5, "N0", "4"}, Case{-2.5, "N0", "-3"}, Case{0.125, "N2", "0.13"}, Case{1.45, "N1", "1.4"},
                    Case{999.995, "N2", "1,000.00"}, Case{999.5, "N0", "1,000"},
                    Case{1234567.891, "N2", "1,234,567.89"}, Case{0.0, "N2", "0.00"}, Case{1234, "N", "1,234.00"},
                    Case{123, "N0", "123"}, Case{1e21, "N0", "1,000,000,000,000,000,000,000"},
                    Case{1234.5f, "N1", "1,234.5"}, Case{0.45f, "N1", "0.4"}, Case{-0.4, "N0", "-0"},
                    Case{INT_MIN, "N0", "-2,147,483,648"}, Case{2.5, "F0", "3"}, Case{1.005, "F2", "1.00"},
                    Case{2.675, "F2", "2.67"}, Case{-1.5, "F1", "-1.5"}, Case{123, "F2", "123.00"},
                    Case{1234567.0, "F0", "1234567"}, Case{0.0004, "F3", "0.000"}, Case{9.9999, "F2", "10.00"}));

// The precision of "D" counts digits without the sign, so -42 under "D5" is "-00042", and a longer
// number is never cut. "X" shows a negative number in two's complement at the width of its type, 8
// digits for -1 and 16 for -1LL, in the case of the format letter. The magnitude of LLONG_MIN does
// not fit in a long long, so plain negation would overflow.
INSTANTIATE_TEST_SUITE_P(IntegerOnly, StandardFormat,
                         testing::Values(Case{5, "D3", "005"}, Case{-42, "D5", "-00042"}, Case{123456, "D2", "123456"},
                                         Case{0, "D", "0"}, Case{LLONG_MIN, "D", "-9223372036854775808"},
                                         Case{ULLONG_MAX, "D", "18446744073709551615"}, Case{255, "X", "FF"},
                                         Case{255, "x4", "00ff"}, Case{-1, "X", "FFFFFFFF"},
                                         Case{-1LL, "X", "FFFFFFFFFFFFFFFF"}, Case{0, "X2", "00"}));

// A double's general text is its shortest round-trip text.
INSTANTIATE_TEST_SUITE_P(
    GeneralDouble, StandardFormat,
    testing::Values(Case{0.1 + 0.2, "", "0.30000000000000004"}, Case{1e15, "", "1E+15"},
                    Case{1e14, "", "100000000000000"}, Case{0.0001, "", "0.0001"}, Case{0.00001, "", "1E-05"},
                    Case{123.456, "G", "123.456"}, Case{-0.0, "", "-0"}, Case{1.0 / 3, "", "0.3333333333333333"},
                    Case{5e-324, "", "5E-324"}, Case{1.7976931348623157e308, "", "1.7976931348623157E+308"},
                    Case{123456789012345680.0, "", "1.2345678901234568E+17"}, Case{-60.0, "", "-60"},
                    Case{12345.0, "G3", "1.23E+04"}, Case{123.456, "G4", "123.5"}, Case{0.000123456, "G2", "0.00012"},
                    Case{1e-5, "g", "1e-05"}, Case{12345, "G3", "1.23E+04"}, Case{12345, "G", "12345"},
                    Case{0.1 + 0.2, "R", "0.30000000000000004"},
                    Case{std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
                    Case{std::numeric_limits<double>::infinity(), "", "Infinity"},
                    Case{-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"}));

// A float's general text keeps up to 7 significant digits.
INSTANTIATE_TEST_SUITE_P(
    GeneralFloat, StandardFormat,
    testing::Values(Case{0.1f + 0.2f, "", "0.3"}, Case{1.0f / 3.0f, "", "0.3333333"}, Case{1e-5f, "", "1E-05"},
                    Case{1234567.0f, "", "1234567"}, Case{12345678.0f, "", "1.234568E+07"}, Case{0.0001f, "", "0.0001"},
                    Case{100.0f, "", "100"}, Case{-2.5f, "", "-2.5"}, Case{3.4028235e38f, "", "3.402823E+38"},
                    Case{1e7f, "", "1E+07"}, Case{16777216.0f, "G", "1.677722E+07"}, Case{0.1f, "R", "0.1"},
                    Case{1.0f / 3.0f, "R", "0.33333334"}, Case{-0.0f, "", "0"}, Case{-0.0f, "F1", "-0.0"}));

// The exponent of "E" has a sign and at least three digits, and the mantissa six decimals when no
// precision is given. "P" multiplies by 100 before it rounds and groups: 0.1234 becomes 12.34 and
// then "12.3 %", and 12.5 becomes "1,250 %".
INSTANTIATE_TEST_SUITE_P(ExponentAndPercent, StandardFormat,
                         testing::Values(Case{1234.5678, "E2", "1.23E+003"}, Case{0.0, "E", "0.000000E+000"},
                                         Case{-0.00012, "e3", "-1.200e-004"}, Case{0.1234, "P1", "12.3 %"},
                                         Case{0.5, "P0", "50 %"}, Case{1.0, "P", "100.00 %"},
                                         Case{12.5, "P0", "1,250 %"}));

// Custom formats on doubles first take 15 significant digits, on floats 7.
INSTANTIATE_TEST_SUITE_P(
    Custom, StandardFormat,
    testing::Values(Case{5, "00", "05"}, Case{123, "00", "123"}, Case{3.14159, "0.0", "3.1"},
                    Case{1234567, "#,##0", "1,234,567"}, Case{12, "#,##0", "12"}, Case{0, "#,##0", "0"},
                    Case{1.5, "0.##", "1.5"}, Case{1.0, "0.##", "1"}, Case{1.005, "0.##", "1.01"}, Case{0, "#", ""},
                    Case{5, "#", "5"}, Case{0.4, "#", ""}, Case{-5, "00", "-05"}, Case{-0.4, "0", "-0"},
                    Case{-0.5, "0.0", "-0.5"}, Case{1234567, "#,##0,", "1,235"}, Case{1234567, "0,,", "1"},
                    Case{0.256, "0%", "26%"}, Case{0.256, "0.0%", "25.6%"}, Case{5, "0;(0)", "5"},
                    Case{-5, "0;(0)", "(5)"}, Case{0, "0;(0);zero", "zero"}, Case{0.001, "0.0;(0.0);zero", "zero"},
                    Case{-5, "0;;zero", "-5"}, Case{5, "'#'0", "#5"}, Case{5, "\\#0", "#5"}, Case{5, "0 pts", "5 pts"},
                    Case{12345, "0.00E+00", "1.23E+04"}, Case{0.00012, "0.0e0", "1.2e-4"},
                    Case{0.1f + 0.2f, "0.00000000", "0.30000000"},
                    Case{0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"}, Case{1.5, "00.00", "01.50"},
                    Case{-1234.567, "#,##0.00", "-1,234.57"}, Case{9.96, "0.0", "10.0"},
                    Case{1234567.0, "#,#", "1,234,567"}, Case{7, "0:00", "0:07"}));

// '‰' scales by 1000 as '%' scales by 100; a float's "R" text keeps plain digits
// up to 9 of them.
INSTANTIATE_TEST_SUITE_P(PerMilleAndFloatRoundTrip, StandardFormat,
                         testing::Values(Case{10, "0\u2030", "10000\u2030"}, Case{0.5, "0.0\u2030", "500.0\u2030"},
                                         Case{0.0123, "#,##0\u2030", "12\u2030"}, Case{-2.5, "0\u2030", "-2500\u2030"},
                                         Case{0.1234, "0.0\u2030", "123.4\u2030"}, Case{5, "0 \u20AC", "5 \u20AC"},
                                         Case{-718629760.0f, "R", "-718629760"}, Case{123456789.0f, "R", "123456790"},
                                         Case{16777216.0f, "R", "16777216"}, Case{1e9f, "R", "1E+09"},
                                         Case{3.4028235e38f, "R", "3.4028235E+38"},
                                         Case{1.0f / 3.0f, "R", "0.33333334"}, Case{1e-5f, "R", "1E-05"}));

TEST(FormatHelpers, ShortcutsMatchStandardFormats) {
    EXPECT_EQ(Format::N(1234.5, 1), "1,234.5");
    EXPECT_EQ(Format::N(-1500, 0), "-1,500");
    EXPECT_EQ(Format::N(1234.5f, 1), "1,234.5");
    EXPECT_EQ(Format::N(1234567, 0), "1,234,567");
    EXPECT_EQ(Format::N(0.5, -3), "1");  // negative decimals read as none
    EXPECT_EQ(Format::F(2.5, 0), "3");
    EXPECT_EQ(Format::D(7, 2), "07");
    EXPECT_EQ(Format::D(-7LL, 3), "-007");
    // The float overload must be the one chosen: its seven digits hide the rounding error that the
    // double on the next line shows.
    EXPECT_EQ(Format::General(0.1f + 0.2f), "0.3");
    EXPECT_EQ(Format::General(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(Format::General(-42), "-42");
    // This value is above the signed 64-bit range, so it must stay unsigned on its way to the
    // text.
    EXPECT_EQ(Format::General(std::uint64_t{18446744073709551615ULL}), "18446744073709551615");
}

// `actual` is computed while the table is built, because the rows differ in the number and types
// of their arguments. A row that throws therefore ends the test before any comparison.
struct CompositeCase {
    const char* format;
    std::string expected;
    std::string actual;
};

// A positive width pads on the left and a negative one on the right, and a text wider than its
// width stays whole. Inside an item's format "}}" is read as an escape before a single '}' can
// close the item. So "{0:F2}}}" has the format "F2}", which is no standard format; as a custom one
// it has no digit places, and 980 disappears from the result. In "{0:F2} }}" the space lets the
// first brace close the item, which gives "980.00 }".
TEST(Composite, FormatsItemsAlignmentAndEscapes) {
    const CompositeCase cases[] = {
        {"{0:00} : {1}", "05 : abc", Format::Composite("{0:00} : {1}", 5, "abc")},
        {"{0:00}:{1:00}:{2:00}.{3:00}", "01:02:03.45", Format::Composite("{0:00}:{1:00}:{2:00}.{3:00}", 1, 2, 3, 45)},
        {"{0:00}.{1:00}", "05.123", Format::Composite("{0:00}.{1:00}", 5, 123)},
        {"{0,5}|{1,-5}|", "   42|ab   |", Format::Composite("{0,5}|{1,-5}|", 42, "ab")},
        {"{0,-6:N1}|", "1.5   |", Format::Composite("{0,-6:N1}|", 1.5f)},
        {"{0,2}", "12345", Format::Composite("{0,2}", 12345)},
        {"{{{0}}}", "{1}", Format::Composite("{{{0}}}", 1)},
        {"{0:N0}", "1,234,567", Format::Composite("{0:N0}", 1234567)},
        {"{0} {0} {1}", "7 7 True", Format::Composite("{0} {0} {1}", 7, true)},
        {"{0}", "0.3", Format::Composite("{0}", 0.1f + 0.2f)},
        {"{0:yyyy-MM-dd}", "2024-02-29", Format::Composite("{0:yyyy-MM-dd}", DateTime(2024, 2, 29))},
        {"{0}", "01:30:00", Format::Composite("{0}", TimeSpan(1, 30, 0))},
        {"no items", "no items", Format::Composite("no items")},
        {"{0:D3}{1}", "007x", Format::Composite("{0:D3}{1}", 7, std::string("x"))},
        // "{{" and "}}" are escapes inside an item's format as well.
        {"{0:F2}}}", "F2}", Format::Composite("{0:F2}}}", 980)},
        {"{0:F2} }}", "980.00 }", Format::Composite("{0:F2} }}", 980)},
        {"{0:0}}x}", "980}x", Format::Composite("{0:0}}x}", 980)},
        {"{0:{{0}}}", "{980}", Format::Composite("{0:{{0}}}", 980)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.format;
}

// Formats whose output would be out of all proportion to their text.
TEST(Format, PrecisionAndAlignmentHaveCaps) {
    // The highest precision allowed: "1." and 99 decimals.
    EXPECT_EQ(FormatArg(1.5).ToString("N99").size(), 2u + 99u);
    EXPECT_EQ(Format::Composite("{0,1000}", 7).size(), 1000u);
    // The call is wrapped in a function so that it throws inside the try block below and not while
    // the table is being built.
    struct Bad {
        std::function<std::string()> format;
        const char* fault;
    };
    // The first values past the caps are 100 and 1001, next to the 99 and 1000 accepted above. A
    // negative width has the same cap as a positive one.
    const Bad cases[] = {
        {[] { return FormatArg(1.5).ToString("N99999999"); }, "format \"N99999999\": precision 99999999 is above 99"},
        {[] { return FormatArg(7).ToString("D100"); }, "format \"D100\": precision 100 is above 99"},
        {[] { return Format::Composite("{0,1001}", 7); }, "alignment above 1000"},
        {[] { return Format::Composite("{0,-999999}", 7); }, "alignment above 1000"},
    };
    for (const auto& c : cases) {
        try {
            std::string text = c.format();
            // Only the length is reported, since a text that got past the caps could be enormous.
            ADD_FAILURE() << "gave " << text.size() << " characters";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(Composite, MalformedFormatsNameTheFault) {
    struct Bad {
        const char* format;
        const char* fault;
    };
    // Each format gets the single argument 5, so index 1 is already out of range. A lone '{'
    // inside an item's format is a fault, while a doubled one is an escape.
    const Bad cases[] = {
        {"{0", "not closed"},  {"{1}", "index 1 but only 1"}, {"a}b", "'}' without '{'"}, {"{a}", "no index"},
        {"{0,}", "alignment"}, {"{0:N0", "not closed"},       {"{0:{1}}", "'{' inside"},
    };
    for (const auto& c : cases) {
        try {
            Format::Composite(c.format, 5);
            ADD_FAILURE() << c.format << " did not throw";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            // The message must also quote the whole format, so that a fault in one of many texts
            // can be found.
            EXPECT_NE(std::string(e.what()).find(c.format), std::string::npos) << e.what();
        }
    }
}

TEST(FormatErrors, UnknownOrMismatchedFormatsThrow) {
    // Here `expected` is a piece of the message. A lone letter such as "Q" is taken as a standard
    // format and refused, not printed as custom text. The NaN row shows that the check for
    // integers comes before the special text: "D" throws, although "N2" gives "NaN".
    const Case cases[] = {
        {5, "Q", "not a known standard format"},
        {2.5, "D2", "integers only"},
        {2.5, "X", "integers only"},
        {5, "0'abc", "unterminated"},
        {std::numeric_limits<double>::quiet_NaN(), "D", "integers only"},
    };
    for (const auto& c : cases) {
        try {
            c.value.ToString(c.format);
            ADD_FAILURE() << c.format << " did not throw";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// A number format on a text is no error and changes nothing. A bool is written as a capitalised
// word, as in the Composite row that expects "True".
TEST(FormatArgs, TextsIgnoreTheirFormat) {
    EXPECT_EQ(FormatArg("abc").ToString("N2"), "abc");
    EXPECT_EQ(FormatArg('x').ToString(), "x");
    EXPECT_EQ(FormatArg(false).ToString(), "False");
}

}  // namespace
}  // namespace engine
