// Cross-checks the number texts against the C library on many values: printf
// rounds the exact binary value too, but sends exact ties to the even digit
// where the engine rounds them away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Random.h"

namespace engine {
namespace {

double RandomDouble(Random& r) {
    // Mantissa from two draws, exponent spread over -12..15 decades, either sign.
    double mantissa = (static_cast<double>(r.NextUInt()) * 4294967296.0 + r.NextUInt()) / 18446744073709551616.0;
    double value = mantissa * std::pow(10.0, r.Range(-12, 16));
    return r.Range(0, 2) ? -value : value;
}

std::string Printf(const char* format, int precision, double value) {
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// Whether the exact text has a 5 and nothing else after `keep` characters of `exact`.
bool IsTie(const std::string& exact, std::size_t keep) {
    if (keep >= exact.size() || exact[keep] != '5') return false;
    return exact.find_first_not_of('0', keep + 1) == std::string::npos ||
           exact[exact.find_first_not_of('0', keep + 1)] == 'e';
}

TEST(FormatOracle, FixedTextsMatchPrintf) {
    Random r(11);
    int ties = 0;
    for (int i = 0; i < 3000; ++i) {
        double value = RandomDouble(r);
        int decimals = r.Range(0, 7);
        std::string exact = Printf("%.*f", 1100, value);
        if (IsTie(exact, exact.find('.') + 1 + decimals)) {
            // Away from zero: the text is at least as large as the value.
            ASSERT_GE(std::fabs(NumberParse::Double(Format::F(value, decimals))), std::fabs(value)) << value;
            ++ties;
            continue;
        }
        std::string expected = Printf("%.*f", decimals, value);
        if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] != '-' && value < 0) {
            expected = "-" + expected;  // printf keeps the sign of a tiny negative too
        }
        ASSERT_EQ(Format::F(value, decimals), expected) << value << " F" << decimals;
    }
    EXPECT_GT(ties, 0) << "large values with few fraction bits give exact ties";
}

TEST(FormatOracle, GroupedTextsReadBackAsFixedTexts) {
    Random r(12);
    for (int i = 0; i < 2000; ++i) {
        double value = RandomDouble(r);
        int decimals = r.Range(0, 5);
        std::string grouped = Format::N(value, decimals);
        std::string plain;
        for (char c : grouped) {
            if (c != ',') plain += c;
        }
        ASSERT_EQ(plain, Format::F(value, decimals)) << value;
        // Groups of three digits between separators.
        auto dot = grouped.find('.');
        std::string whole =
            grouped.substr(grouped[0] == '-' ? 1 : 0,
                           dot == std::string::npos ? std::string::npos : dot - (grouped[0] == '-' ? 1 : 0));
        for (std::size_t at = whole.find(','); at != std::string::npos; at = whole.find(',', at + 1)) {
            ASSERT_TRUE(whole.size() - at - 1 >= 3 && (whole.size() - at - 1) % 4 == 3) << grouped;
        }
    }
}

TEST(FormatOracle, GeneralTextsReadBackExactly) {
    Random r(13);
    for (int i = 0; i < 3000; ++i) {
        double value = RandomDouble(r);
        std::string text = Format::General(value);
        ASSERT_EQ(NumberParse::Double(text), value) << text;
        auto digits = text.find_first_of("123456789");
        ASSERT_NE(digits, std::string::npos);
        // Never longer than 17 significant digits.
        std::string mantissa = text.substr(0, text.find('E'));
        int count = 0;
        for (char c : mantissa) count += c >= '0' && c <= '9';
        ASSERT_LE(count, 17 + 5) << text;  // plus leading zeros such as 0.0001234
    }
}

TEST(FormatOracle, FloatGeneralTextsHaveSevenSignificantDigits) {
    Random r(14);
    for (int i = 0; i < 3000; ++i) {
        auto value = static_cast<float>(RandomDouble(r));
        std::string text = Format::General(value);
        std::string exact = Printf("%.*e", 200, value);
        if (IsTie(exact, (exact[0] == '-' ? 1 : 0) + 8)) {
            ASSERT_GE(std::fabs(NumberParse::Double(text)), std::fabs(value)) << text;
            continue;
        }
        double expected = std::strtod(Printf("%.*e", 6, value).c_str(), nullptr);
        ASSERT_EQ(NumberParse::Double(text), expected) << text << " for " << value;
    }
}

}  // namespace
}  // namespace engine
