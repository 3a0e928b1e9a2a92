/*
 * Checks the conversions between text and numbers, the texts made for amounts, seconds and
 * percents, and the string builder that joins pieces. The tests are tables of input and exact
 * expected text, so a change of rounding, grouping or padding shows as a different string. The
 * builder works through one shared buffer, which has to be empty again after each call; the tests
 * look at it directly to prove that.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "framework/util/Brindle_Library.h"
#include "framework/util/Editor_C.h"
#include "framework/util/StringBuilder_C.h"
#include "platform/runtime/FormatError.h"

using Brindle::Brindle_Library;
using Brindle::StringBuilder_C;

namespace {

// The match is by exact spelling: case counts and blanks are not trimmed, so "true" and " 1" are
// both false.
TEST(Conversions, ToBoolAcceptsExactlyFourSpellings) {
    struct Row {
        const char* text;
        bool expected;
    };
    const Row rows[] = {{"TRUE", true}, {"True", true}, {"T", true},  {"1", true}, {"true", false},  {"yes", false},
                        {" 1", false},  {"1 ", false},  {"t", false}, {"", false}, {"False", false}, {"0", false}};
    for (const Row& r : rows) EXPECT_EQ(Brindle_Library::ToBool(r.text), r.expected) << '"' << r.text << '"';
}

TEST(Conversions, TextToNumbers) {
    EXPECT_EQ(Brindle_Library::ToInt(""), 0);
    EXPECT_EQ(Brindle_Library::ToInt("-42"), -42);
    // Commas are accepted only when the second argument allows them; without it the same kind of
    // text throws.
    EXPECT_EQ(Brindle_Library::ToInt("1,234", true), 1234);
    EXPECT_EQ(Brindle_Library::ToInt("1,234,567", true), 1234567);
    EXPECT_THROW(Brindle_Library::ToInt("1,234"), engine::FormatError);
    // Integers throw on bad text, whereas the float, double and byte forms below answer 0. Empty
    // text is 0 for integers too.
    EXPECT_THROW(Brindle_Library::ToInt("12a"), engine::FormatError);

    EXPECT_FLOAT_EQ(Brindle_Library::ToFloat("2.5"), 2.5f);
    EXPECT_EQ(Brindle_Library::ToFloat(""), 0.0f);
    EXPECT_EQ(Brindle_Library::ToFloat("abc"), 0.0f);
    EXPECT_DOUBLE_EQ(Brindle_Library::ToDouble("0.125"), 0.125);
    EXPECT_EQ(Brindle_Library::ToDouble("x"), 0.0);
    EXPECT_EQ(Brindle_Library::ToByte("255"), 255);
    // One above the largest byte answers 0 as a failed conversion; it is not held at 255.
    EXPECT_EQ(Brindle_Library::ToByte("256"), 0);
}

TEST(Conversions, FloatToIntTruncatesOrRoundsHalvesToEven) {
    // The value is kept as a double so that the same row can feed both the float and the double
    // form.
    struct Row {
        double value;
        int truncated;
        int rounded;
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values outside the int range stop
    // at its ends, and NaN gives 0.
    const Row rows[] = {{2.5, 2, 2},        {3.5, 3, 4},         {-2.5, -2, -2},
                        {2.7, 2, 3},        {-2.7, -2, -3},      {0.49, 0, 0},
                        {1e10, kMax, kMax}, {-1e10, kMin, kMin}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(Brindle_Library::ToInt(static_cast<float>(r.value), false), r.truncated) << r.value;
        EXPECT_EQ(Brindle_Library::ToInt(static_cast<float>(r.value), true), r.rounded) << r.value;
        EXPECT_EQ(Brindle_Library::ToInt(r.value, false), r.truncated) << r.value;
        EXPECT_EQ(Brindle_Library::ToInt(r.value, true), r.rounded) << r.value;
    }
    EXPECT_EQ(Brindle_Library::GetPercent_Func(0.257f), 25);
    // 1e9 is 1e11 percent, beyond int, so the result stops at the largest int.
    EXPECT_EQ(Brindle_Library::GetPercent_Func(1e9f), kMax);
}

TEST(NumberText, GroupedTextsByDecimalCount) {
    struct Row {
        float value;
        int pointNumber;
        const char* expected;
    };
    // The decimal count is held between 0 and 4: 7 gives four places and -3 gives none. Without
    // decimals the half in 1234.5 is rounded up to 1,235. The values are exact in binary, so the
    // texts do not depend on float noise.
    const Row rows[] = {{1234.5f, 1, "1,234.5"},   {1234.5f, 7, "1,234.5000"}, {1234.5f, 4, "1,234.5000"},
                        {1234.25f, 2, "1,234.25"}, {1234.5f, 0, "1,235"},      {1234.5f, -3, "1,235"},
                        {0.125f, 3, "0.125"},      {-9876.5f, 1, "-9,876.5"},  {1000000.0f, 0, "1,000,000"}};
    for (const Row& r : rows) EXPECT_EQ(Brindle_Library::ToString_Func(r.value, r.pointNumber), r.expected) << r.value;
    EXPECT_EQ(Brindle_Library::ToString_Func(1234), "1,234");
    EXPECT_EQ(Brindle_Library::ToString_Func(-1234567), "-1,234,567");
    EXPECT_EQ(Brindle_Library::ToString_Func(999), "999");
}

TEST(NumberText, SecondsAndTensionTime) {
    struct Row {
        float value;
        const char* second;
        const char* tension;
    };
    // Seconds show two decimals below 1, one below 10 and none from 10 on. The choice is made
    // before rounding, so 9.99 still gets a decimal and reads 10.0. The tension text cuts off
    // instead of rounding: 9.99 is 9 and 0.45 is 0.4, with a decimal only below 1.
    const Row rows[] = {{9.99f, "10.0", "9"}, {10.0f, "10", "10"},    {0.5f, "0.50", "0.5"}, {3.7f, "3.7", "3"},
                        {1.0f, "1.0", "1"},   {0.45f, "0.45", "0.4"}, {12.5f, "13", "12"}};
    for (const Row& r : rows) {
        EXPECT_EQ(Brindle_Library::ToString_Second_Func(r.value), r.second) << r.value;
        EXPECT_EQ(StringBuilder_C::GetTensionTime_Func(r.value), r.tension) << r.value;
        EXPECT_EQ(Brindle_Library::ToString_TensionTime_Func(r.value), r.tension) << r.value;
    }
}

TEST(NumberText, PercentsAndPadding) {
    EXPECT_EQ(Brindle_Library::GetPercent_Func(0.256f), 25);
    // The cut is towards zero, so -1.9 becomes -1 and not -2.
    EXPECT_EQ(Brindle_Library::GetPercent_Func(-0.019f), -1);
    // The second argument is the number of decimals; the third decides whether the percent sign is
    // added.
    EXPECT_EQ(Brindle_Library::GetPercentStr_Func(0.1234f, 1, true), "12.3%");
    EXPECT_EQ(Brindle_Library::GetPercentStr_Func(0.5f, 0, false), "50");
    EXPECT_EQ(Brindle_Library::ToString_Fill_Func(5, 3), "005");
    EXPECT_EQ(Brindle_Library::ToString_Fill_Func(1234, 2), "1234");
    // The width counts digits only; the minus sign comes on top of the two.
    EXPECT_EQ(Brindle_Library::ToString_Fill_Func(-7, 2), "-07");
}

TEST(NumberText, BlankTexts) {
    EXPECT_TRUE(Brindle_Library::IsNullOrWhiteSpace_Func(""));
    EXPECT_TRUE(Brindle_Library::IsNullOrWhiteSpace_Func(" \t\n"));
    EXPECT_FALSE(Brindle_Library::IsNullOrWhiteSpace_Func(" a "));
}

TEST(StringBuilder, JoinsTextsAndNumbersThroughOneEmptiedBuffer) {
    EXPECT_EQ(StringBuilder_C::Append_Func("a", "b"), "ab");
    EXPECT_EQ(StringBuilder_C::Append_Func("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"), "12345678910");
    EXPECT_EQ(StringBuilder_C::Append_Func(std::vector<std::string>{"x", "y", "z"}), "xyz");
    EXPECT_EQ(StringBuilder_C::Append_Func("Gold ", 12345), "Gold 12,345");
    // Each number is grouped on its own before joining, so the result reads 1,000 followed
    // directly by 2,000.
    EXPECT_EQ(StringBuilder_C::Append_Func(1000, 2000), "1,0002,000");
    EXPECT_EQ(StringBuilder_C::Append_Func(1500, " / ", 30000), "1,500 / 30,000");
    EXPECT_EQ(StringBuilder_C::Append_Func("a", "b", "c", 4096, "e", "f"), "abc4,096ef");
    // The closing flag is not appended; it chooses whether the number is grouped.
    EXPECT_EQ(StringBuilder_C::Append_Func("a", "b", "c", "d", 4096, "f", true), "abcd4,096f");
    EXPECT_EQ(StringBuilder_C::Append_Func("a", "b", "c", "d", 4096, "f", false), "abcd4096f");
    EXPECT_TRUE(StringBuilder_C::AccessCarefully().empty());
    // Emptying the buffer must not give its memory back, so that later calls can reuse it.
    EXPECT_GE(StringBuilder_C::AccessCarefully().capacity(), 1024u);
}

TEST(StringBuilder, PathsPadToTheMinimumLength) {
    struct Row {
        int minPath;
        std::vector<std::string> parts;
        const char* expected;
    };
    // The minimum counts parts, and missing ones are added as empty parts: 3 with only "a" needs
    // two separators, "a//". More parts than the minimum are all kept, and an empty list stays
    // empty without padding.
    const Row rows[] = {{3, {"a"}, "a//"},        {0, {"a", "b"}, "a/b"}, {1, {"a", "b", "c"}, "a/b/c"},
                        {4, {"a", "b"}, "a/b//"}, {0, {"a"}, "a"},        {2, {}, ""}};
    for (const Row& r : rows)
        EXPECT_EQ(StringBuilder_C::GetPath_Func("/", r.minPath, r.parts), r.expected) << r.expected;
    EXPECT_EQ(StringBuilder_C::GetPath_Func(" > ", {"x", "y"}), "x > y");
}

TEST(StringBuilder, EditorPathsJoinWithSlashes) {
    struct Row {
        std::vector<std::string> parts;
        const char* expected;
    };
    // An empty part keeps its place between two slashes instead of being dropped.
    const Row rows[] = {{{"Assets", "Resources", "Data"}, "Assets/Resources/Data"},
                        {{"a", "", "c"}, "a//c"},
                        {{"only"}, "only"},
                        {{}, ""}};
    for (const Row& r : rows) EXPECT_EQ(Brindle::Editor_C::GetPath_Func(r.parts), r.expected) << r.expected;
    // Editor paths must leave the builder's buffer empty as well.
    EXPECT_TRUE(StringBuilder_C::AccessCarefully().empty());
}

}  // namespace
