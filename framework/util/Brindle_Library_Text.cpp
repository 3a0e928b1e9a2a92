/*
 * Turns text into numbers and flags, and numbers into display text. Float, double and byte parsing
 * fall back to 0 on bad text, while integer parsing lets the parser's error through. The float and
 * double to int conversions here meet in TruncateToInt, which keeps them inside the int range.
 * Decimal output meets in the float ToString_Func; the percent and seconds texts build on it by
 * choosing a number of decimals.
 */
#include "framework/util/Brindle_Library_Text.h"

#include <cmath>
#include <limits>

#include "framework/util/StringBuilder_C.h"
#include "framework/util/WhiteSpace.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"

namespace Brindle {

using engine::Format;

int Brindle_Library_Text::ToInt(std::string_view text, bool isCheckComma) {
    if (text.empty()) return 0;
    if (!isCheckComma) return engine::NumberParse::Int32(text);
    // Commas go wherever they stand, not just between thousands: "1,234" and "12,34" both parse as
    // 1234.
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ',') digits += c;
    }
    return engine::NumberParse::Int32(digits);
}

float Brindle_Library_Text::ToFloat(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryFloat(text).value_or(0.0f);
}

double Brindle_Library_Text::ToDouble(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryDouble(text).value_or(0.0);
}

std::uint8_t Brindle_Library_Text::ToByte(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryByte(text).value_or(0);
}

bool Brindle_Library_Text::ToBool(std::string_view text) {
    return text == "True" || text == "TRUE" || text == "T" || text == "1";
}

namespace {
// Truncated towards zero; values past the int range give its ends, NaN gives 0.
int TruncateToInt(double value) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for NaN
    // and for values out of range.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

// With isRound 2.5 gives 2 and 3.5 gives 4; without it 2.9 gives 2 and -2.9 gives -2.
int Brindle_Library_Text::ToInt(float value, bool isRound) {
    return TruncateToInt(isRound ? engine::RoundHalfEven(value) : value);
}

int Brindle_Library_Text::ToInt(double value, bool isRound) {
    return TruncateToInt(isRound ? engine::RoundHalfEven(value) : value);
}

// Cuts the fraction off instead of rounding: 0.756 gives 75.
int Brindle_Library_Text::GetPercent_Func(float value) { return TruncateToInt(value * 100.0f); }

std::string Brindle_Library_Text::GetPercentStr_Func(float value, int pointNumber, bool isContainPercent) {
    std::string text = ToString_Func(value * 100.0f, pointNumber);
    if (isContainPercent) text += "%";
    return text;
}

std::string Brindle_Library_Text::ToString_Func(int value) { return Format::ToString(value, N0); }

std::string Brindle_Library_Text::ToString_Func(float value, int pointNumber) {
    std::string_view format = pointNumber <= 0   ? Format_N0
                              : pointNumber == 1 ? Format_N1
                              : pointNumber == 2 ? Format_N2
                              : pointNumber == 3 ? Format_N3
                                                 : Format_N4;
    return Format::Composite(format, value);
}

// The unrounded value picks the decimals: 12.3 shows none, 3.14 one, 0.256 and negative values
// two. So 9.96 shows as "10.0".
std::string Brindle_Library_Text::ToString_Second_Func(float value) {
    return ToString_Func(value, value >= 10 ? 0 : value >= 1 ? 1 : 2);
}

std::string Brindle_Library_Text::ToString_TensionTime_Func(float value) {
    return StringBuilder_C::GetTensionTime_Func(value);
}

// Builds the format first: a fillZero of 3 makes "D3", which shows 7 as "007".
std::string Brindle_Library_Text::ToString_Fill_Func(int value, int fillZero) {
    return Format::ToString(value, Format::Composite(Format_D, fillZero));
}

bool Brindle_Library_Text::IsNullOrWhiteSpace_Func(std::string_view text) { return WhiteSpace::IsBlank(text); }

}  // namespace Brindle
