#pragma once
// A number as decimal digits: value = 0.d1d2d3... x 10^scale, with a sign.
// Digits carry no leading zeros; an empty digit string is zero. The formatters
// build their texts from it.
#include <cstdint>
#include <string>

namespace engine {

struct NumberDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  // a float or double (keeps the sign of a zero)

    static NumberDigits FromInteger(std::uint64_t magnitude, bool negative);
    // The exact decimal value of the double (every double has a finite one).
    static NumberDigits Exact(double value);
    // The shortest digits that read back as the same double or float.
    static NumberDigits Shortest(double value);
    static NumberDigits Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // Keeps `count` leading digits, rounding half away from zero on the first
    // dropped one, and strips trailing zeros. A count of 0 or less rounds to zero
    // or to one unit of the next place.
    void Round(int count);
    void StripTrailingZeros();
};

}  // namespace engine
