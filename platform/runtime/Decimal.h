#pragma once
// The runtime's decimal number: a 96-bit integer scaled by 10^-scale (scale
// 0 ... 28), with a sign. Sums, differences and products are exact while they
// fit; a result with more than 28 places, or with more than 96 bits of digits
// while it has places to give, is rounded once, half to even. A whole result
// beyond 96 bits throws std::overflow_error (the runtime's overflow), and so
// does a sum or product whose unrounded digits need more than 128 bits (the
// runtime would round those; numbers that large are not used here).
//
// A float converts as the runtime converts it: rounded to 7 significant digits,
// ties to even, trailing zeros dropped ((decimal)1.05f is 1.05, (decimal)0.1f
// is 0.1, (decimal)16777215f is 16777220). Where 28 places hold fewer than 7 of
// its digits (below about 1e-21) the exact value is rounded once to 28 places
// (7.97e-27f is 0.000000000000000000000000008). Floats below 1e-28 give 0; NaN,
// the infinities and magnitudes of 2^96 or more throw std::overflow_error.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class Decimal {
public:
    // A float rounded to 7 significant digits: value = mantissa x 10^exponent,
    // mantissa below 10^7 without trailing zeros (0 for zero). Any finite float.
    struct FloatDigits {
        std::uint32_t mantissa = 0;
        int exponent = 0;
        bool negative = false;
    };
    static FloatDigits SevenDigits(float value);

    Decimal() = default;
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}
    Decimal(std::int64_t value);

    static Decimal FromFloat(float value);
    // mantissa x 10^-scale; throws std::overflow_error when out of range.
    static Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative);

    // The whole-number part, toward zero.
    Decimal Truncate() const;
    // Truncates toward zero; throws std::overflow_error when it does not fit.
    std::int64_t ToInt64() const;
    int ToInt32() const;
    double ToDouble() const;
    // Invariant text with every place of the scale: "1.05", "-0.5", "1050.00".
    std::string ToString() const;

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return mantissa_ == 0; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

    static constexpr int kMaxScale = 28;

private:
    static int Compare(const Decimal& a, const Decimal& b);
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB);

    unsigned __int128 mantissa_ = 0;  // below 2^96
    int scale_ = 0;
    bool negative_ = false;
};

}  // namespace engine
