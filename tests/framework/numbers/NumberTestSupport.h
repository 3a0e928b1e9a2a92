#pragma once
// What the tests of the two big-number types (Infinite and Vast) share: a
// fixture that resets the type's configuration, and the cases and checks for
// the behaviour both types give alike.
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace numbers_test {

// Each test starts from (and leaves) the default configuration of the number's manager.
template <class Manager>
struct DefaultConfigTest : ::testing::Test {
    void SetUp() override { Manager::Initialize(nullptr); }
    void TearDown() override { Manager::Initialize(nullptr); }
};

// Every group and three decimals: "1,234.500" (no point for whole numbers).
template <class Number>
std::string Full(const Number& v) {
    return v.ToStringFull(3, true);
}

struct IntDivisionCase {
    const char* dividend;
    int divisor;
    const char* full;
};

// Divisions both types give alike; each adds the large values its window holds.
inline constexpr IntDivisionCase kIntDivisions[] = {
    {"1.5", 2, "0.750"},   {"0.5", 2, "0.250"},   {"7.5", 3, "2.500"},
    {"0.001", 2, "0.001"}, {"0.003", 2, "0.001"}, {"999.999", 1000, "1"},
};

// Dividing by an int divides the decimals too, and gives what dividing by the
// same value as a number gives.
template <class Number, class Parse>
void ExpectIntDivisions(Parse parse, std::span<const IntDivisionCase> cases) {
    for (const IntDivisionCase& c : cases) {
        EXPECT_EQ(Full(parse(c.dividend) / c.divisor), c.full) << c.dividend << " / " << c.divisor;
        EXPECT_EQ(Full(parse(c.dividend) / c.divisor), Full(parse(c.dividend) / Number(c.divisor))) << c.dividend;
    }
}

struct TextCase {
    const char* value;
    int point;
    const char* shortText;
    const char* fullComma;
    const char* fullPlain;
};

// Texts both types give alike.
inline constexpr TextCase kTexts[] = {
    {"0", 1, "0", "0", "0"},
    {"0.5", 1, "0.5", "0.5", "0.5"},
    {"999.5", 1, "999.5", "999.5", "999.5"},
    {"1.05", 2, "1.05", "1.05", "1.05"},
    {"1.05", 1, "1.0", "1.0", "1.0"},
    {"1.05", 3, "1.050", "1.050", "1.050"},
    {"1.05", 0, "1", "1", "1"},
    {"1234", 0, "1A", "1,234", "1234"},
    {"1234", 1, "1.2A", "1,234", "1234"},
    {"1234", 2, "1.23A", "1,234", "1234"},
    {"1234", 3, "1.234A", "1,234", "1234"},
    {"1005", 1, "1.0A", "1,005", "1005"},
    {"1005", 2, "1.00A", "1,005", "1005"},
    {"56000000", 1, "56B", "56,000,000", "56000000"},
    {"1,234,567.8", 1, "1.2B", "1,234,567.8", "1234567.8"},
};

// The short text (by `shortText(value, point)`) and the full texts with and
// without commas; then the default forms.
template <class Parse, class ShortText>
void ExpectTexts(Parse parse, ShortText shortText, std::span<const TextCase> cases) {
    for (const TextCase& c : cases) {
        const auto v = parse(c.value);
        EXPECT_EQ(shortText(v, c.point), c.shortText) << c.value << " point " << c.point;
        EXPECT_EQ(v.ToStringFull(c.point, true), c.fullComma) << c.value << " point " << c.point;
        EXPECT_EQ(v.ToStringFull(c.point, false), c.fullPlain) << c.value << " point " << c.point;
    }
}

template <class Parse>
void ExpectDefaultTexts(Parse parse) {
    EXPECT_EQ(parse("1234").ToString(), "1.2A");
    EXPECT_EQ(std::string(parse("1234")), "1.2A");
    EXPECT_EQ(parse("1,234,567.8").ToStringFull(), "1,234,567.8");
}

}  // namespace numbers_test
