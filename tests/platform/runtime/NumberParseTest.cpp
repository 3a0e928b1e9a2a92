/*
 * Tests text to number conversion through tables of text and expected result. The Try functions
 * report bad text as an empty optional, while Int32 and Float throw instead. Integers must fit
 * their type exactly, whereas floating-point text beyond the range becomes infinity or zero.
 */
#include "platform/runtime/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/FormatError.h"

namespace engine {
namespace {

TEST(NumberParse, Integers) {
    struct Row {
        const char* text;
        std::optional<std::int64_t> int64;
        std::optional<int> int32;
    };
    // The limits are tested from both sides: 2147483648 fits 64 bits but is one too many for an
    // int, while -2147483648 is still INT32_MIN. Blanks around a number are accepted, blanks or
    // commas within it are not.
    const Row rows[] = {
        {"123", 123, 123},
        {"  -42 ", -42, -42},
        {"+7", 7, 7},
        {"2147483648", 2147483648LL, std::nullopt},
        {"-2147483648", -2147483648LL, INT32_MIN},
        {"9223372036854775807", INT64_MAX, std::nullopt},
        {"-9223372036854775808", INT64_MIN, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"1,234", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(NumberParse::TryInt64(r.text), r.int64) << r.text;
        EXPECT_EQ(NumberParse::TryInt32(r.text), r.int32) << r.text;
    }
    EXPECT_EQ(NumberParse::TryByte("255"), std::uint8_t{255});
    EXPECT_EQ(NumberParse::TryByte("256"), std::nullopt);
    EXPECT_EQ(NumberParse::TryByte("-1"), std::nullopt);
    EXPECT_EQ(NumberParse::Int32(" 17"), 17);
    // Well-formed text that is too large throws out_of_range, so callers can tell it from text
    // that is no number, which throws FormatError.
    EXPECT_THROW(NumberParse::Int32("2147483648"), std::out_of_range);
    try {
        NumberParse::Int32("12a");
        ADD_FAILURE();
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("\"12a\""), std::string::npos);
    }
}

TEST(NumberParse, Floats) {
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Commas may group digits after a first digit, so "1,234.5" is read but ",5" is not. A zero
    // mantissa stays 0 even with exponent 999.
    const Row rows[] = {
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"+3", 3.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"0.000e999", 0.0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(NumberParse::TryDouble(r.text), r.value) << r.text;
    // NaN is unequal to itself, so it cannot be a row in the table above.
    EXPECT_TRUE(std::isnan(*NumberParse::TryDouble("NaN")));
    // Floats round once, straight from the text.
    EXPECT_EQ(NumberParse::TryFloat("0.1"), 0.1f);
    // This is the largest finite float; 1e39 lies beyond it and becomes infinity.
    EXPECT_EQ(NumberParse::TryFloat("3.4028235e38"), 3.4028235e38f);
    EXPECT_EQ(NumberParse::TryFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberParse::Double("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_THROW(NumberParse::Float("x"), FormatError);
}

}  // namespace
}  // namespace engine
