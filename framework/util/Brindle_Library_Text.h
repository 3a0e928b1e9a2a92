#pragma once
// The framework helpers' text part: text-to-value conversions and number text.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindle {

class Brindle_Library_Text {
public:
    static constexpr std::string_view Signature = "_C";
    static constexpr std::string_view Format_N0 = "{0:N0}";
    static constexpr std::string_view Format_N1 = "{0:N1}";
    static constexpr std::string_view Format_N2 = "{0:N2}";
    static constexpr std::string_view Format_N3 = "{0:N3}";
    static constexpr std::string_view Format_N4 = "{0:N4}";
    static constexpr std::string_view N0 = "N0";
    static constexpr std::string_view Format_D = "D{0}";

    // 0 for an empty text; "," removed first when isCheckComma. Throws
    // engine::FormatError naming the text when it is no integer.
    static int ToInt(std::string_view text, bool isCheckComma = false);
    static float ToFloat(std::string_view text);    // 0 when empty or malformed
    static double ToDouble(std::string_view text);  // 0 when empty or malformed
    static std::uint8_t ToByte(std::string_view text);
    // Exactly "True", "TRUE", "T" or "1".
    static bool ToBool(std::string_view text);
    template <class E>
    requires std::is_enum_v<E>
    static int ToInt(E value) { return static_cast<int>(value); }
    // Truncates towards zero, or rounds halves to the even neighbour.
    static int ToInt(float value, bool isRound);
    static int ToInt(double value, bool isRound);

    static int GetPercent_Func(float value);
    static std::string GetPercentStr_Func(float value, int pointNumber, bool isContainPercent);
    static std::string ToString_Func(int value);
    // pointNumber <= 0: no decimals; 1..3 that many; 4 or more: four.
    static std::string ToString_Func(float value, int pointNumber);
    static std::string ToString_Second_Func(float value);
    static std::string ToString_TensionTime_Func(float value);
    static std::string ToString_Fill_Func(int value, int fillZero);
    static bool IsNullOrWhiteSpace_Func(std::string_view text);
    static bool IsCompare_Func(std::string_view text, std::string_view target) { return text == target; }
    static void RemoveAll_Func(std::string& builder) { builder.clear(); }
};

}  // namespace Brindle
