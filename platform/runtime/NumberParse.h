#pragma once
// Invariant-culture number parsing. Integers: optional white space, an optional
// sign and decimal digits. Floats also take "," group separators in the whole
// part, a "." decimal point, an exponent, and "Infinity"/"NaN"; a value too large
// for the type becomes an infinity. Try* answer nullopt for text that does not
// parse; the throwing forms raise FormatError naming the text, or
// std::out_of_range when an integer does not fit.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class NumberParse {
public:
    static int Int32(std::string_view text);
    static std::int64_t Int64(std::string_view text);
    static double Double(std::string_view text);
    static float Float(std::string_view text);

    static std::optional<int> TryInt32(std::string_view text);
    static std::optional<std::int64_t> TryInt64(std::string_view text);
    static std::optional<std::uint8_t> TryByte(std::string_view text);
    static std::optional<double> TryDouble(std::string_view text);
    static std::optional<float> TryFloat(std::string_view text);
};

}  // namespace engine
