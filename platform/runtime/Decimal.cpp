#include "platform/runtime/Decimal.h"

#include <cmath>
#include <stdexcept>

#include "platform/runtime/NumberDigits.h"

namespace engine {

namespace {

using U128 = unsigned __int128;

constexpr U128 kLimit = static_cast<U128>(1) << 96;  // mantissas stay below this

// Holds for n up to 38; 10^39 no longer fits in 128 bits.
U128 Pow10(int n) {
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

[[noreturn]] void Overflow(const char* what) {
    throw std::overflow_error(std::string("Decimal: ") + what + " is too large or too small for a decimal");
}

// m / 10^k rounded half to even.
U128 DivRoundEven(U128 m, int k) {
    if (k <= 0) return m;
    // m is below 3.5 x 10^38, so dividing by 10^39 or more leaves less than a half, which rounds
    // to 0.
    if (k > 38) return 0;
    const U128 d = Pow10(k);
    U128 q = m / d;
    const U128 r = m % d;
    const U128 half = d / 2;
    // A tie goes to the even neighbour: 25 with k = 1 gives 2, and 35 gives 4.
    if (r > half || (r == half && (q & 1) != 0)) ++q;
    return q;
}

// The digits of v, at least minDigits of them (leading zeros).
std::string U128Text(U128 v, int minDigits) {
    char buf[64];
    int n = 0;
    // Digits come out lowest first and are reversed below. The n == 0 test makes a zero print as
    // "0".
    while (v > 0 || n < minDigits || n == 0) {
        buf[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    }
    std::string s;
    s.reserve(static_cast<size_t>(n));
    while (n > 0) s.push_back(buf[--n]);
    return s;
}

// The float's exact value rounded once to at most `keep` significant digits
// (ties to even), trailing zeros dropped. `keep` of 0 or less gives 0.
Decimal::FloatDigits RoundedDigits(const NumberDigits& exact, int keep) {
    Decimal::FloatDigits out;
    if (exact.IsZero() || keep <= 0) return out;
    std::string digits = exact.digits;
    int scale = exact.scale;  // value = 0.digits x 10^scale
    const auto k = static_cast<size_t>(keep);
    if (digits.size() > k) {
        const char next = digits[k];
        bool rest = false;
        for (size_t i = k + 1; i < digits.size(); ++i) rest = rest || digits[i] != '0';
        bool up = next > '5' || (next == '5' && (rest || ((digits[k - 1] - '0') & 1) != 0));
        digits.resize(k);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                digits.resize(k);
                ++scale;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    std::uint32_t m = 0;
    for (char c : digits) m = m * 10 + static_cast<std::uint32_t>(c - '0');
    out.mantissa = m;
    out.exponent = scale - static_cast<int>(digits.size());
    out.negative = exact.negative;
    return out;
}

NumberDigits ExactDigits(float value) {
    if (!std::isfinite(value) || value == 0.0f) return NumberDigits{};
    NumberDigits exact = NumberDigits::Exact(static_cast<double>(value));
    exact.StripTrailingZeros();
    return exact;
}

}  // namespace

Decimal::FloatDigits Decimal::SevenDigits(float value) { return RoundedDigits(ExactDigits(value), 7); }

Decimal::Decimal(std::int64_t value) {
    negative_ = value < 0;
    // Adding 1 before negating keeps INT64_MIN from overflowing; the 1 is given back in 128 bits.
    mantissa_ = negative_ ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value);
}

Decimal Decimal::FromParts(unsigned __int128 mantissa, int scale, bool negative) {
    if (scale < 0) {
        // A whole number given with a negative scale: multiply it out.
        for (int i = 0; i < -scale; ++i) {
            // Tested before each step, so the product stays below 2^100 and cannot wrap. A last
            // step that passes the limit is caught by the loop below.
            if (mantissa >= kLimit) Overflow("the value");
            mantissa *= 10;
        }
        scale = 0;
    }
    // Fewest places dropped so that the scale and the size fit, rounded once.
    int drop = scale > kMaxScale ? scale - kMaxScale : 0;
    U128 m = DivRoundEven(mantissa, drop);
    while (m >= kLimit) {
        if (drop >= scale) Overflow("the value");
        // Rounds the original mantissa again, not the rounded m. Two roundings could differ from
        // one: 149 would go to 15 and then 2, while dropping both digits at once gives 1.
        m = DivRoundEven(mantissa, ++drop);
    }
    Decimal d;
    d.mantissa_ = m;
    d.scale_ = scale - drop;
    // Zero never carries a minus sign.
    d.negative_ = negative && m != 0;
    return d;
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) Overflow("a NaN or infinite float");
    // Seven significant digits, or fewer where 28 places cannot hold seven: one
    // rounding of the exact value either way.
    const NumberDigits exact = ExactDigits(value);
    const int placesLeft = exact.scale + kMaxScale;
    FloatDigits f = RoundedDigits(exact, placesLeft < 7 ? placesLeft : 7);
    if (f.mantissa == 0) return Decimal();
    if (f.exponent >= 0) {
        if (f.exponent > 28) Overflow("the float");
        U128 m = static_cast<U128>(f.mantissa) * Pow10(f.exponent);
        if (m >= kLimit) Overflow("the float");
        return FromParts(m, 0, f.negative);
    }
    Decimal d = FromParts(f.mantissa, -f.exponent, f.negative);
    return d.IsZero() ? Decimal() : d;  // a float too small for 28 places is a plain 0
}

Decimal Decimal::Truncate() const {
    Decimal d;
    d.mantissa_ = scale_ > 38 ? 0 : mantissa_ / Pow10(scale_);
    d.negative_ = negative_ && d.mantissa_ != 0;
    return d;
}

std::int64_t Decimal::ToInt64() const {
    U128 whole = Truncate().mantissa_;
    const U128 maxPos = static_cast<U128>(INT64_MAX);
    if (negative_) {
        // The negative side reaches one further, to 2^63. That magnitude has no positive int64
        // form to negate, so INT64_MIN is returned directly.
        if (whole > maxPos + 1) Overflow("the value (for a 64-bit integer)");
        return whole == maxPos + 1 ? INT64_MIN : -static_cast<std::int64_t>(whole);
    }
    if (whole > maxPos) Overflow("the value (for a 64-bit integer)");
    return static_cast<std::int64_t>(whole);
}

int Decimal::ToInt32() const {
    std::int64_t v = ToInt64();
    if (v < INT32_MIN || v > INT32_MAX) Overflow("the value (for a 32-bit integer)");
    return static_cast<int>(v);
}

double Decimal::ToDouble() const {
    double v = static_cast<double>(mantissa_) / std::pow(10.0, scale_);
    return negative_ ? -v : v;
}

std::string Decimal::ToString() const {
    // Asking for scale + 1 digits leaves at least one before the point: mantissa 5 with scale 2
    // becomes "005" and prints "0.05".
    const std::string digits = U128Text(mantissa_, scale_ + 1);
    std::string out;
    out.reserve(digits.size() + 2);
    if (negative_ && mantissa_ != 0) out.push_back('-');
    const size_t whole = digits.size() - static_cast<size_t>(scale_);
    out.append(digits, 0, whole);
    if (scale_ > 0) {
        out.push_back('.');
        out.append(digits, whole, std::string::npos);
    }
    return out;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && mantissa_ != 0;
    return d;
}

// Brings both mantissas to the larger scale: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2.
Decimal Decimal::AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    U128 ma = a.mantissa_, mb = b.mantissa_;
    // Both below 2^96 and 10^28 < 2^94: an aligned mantissa may need 190 bits.
    if (__builtin_mul_overflow(ma, Pow10(scale - a.scale_), &ma) ||
        __builtin_mul_overflow(mb, Pow10(scale - b.scale_), &mb)) {
        Overflow("the aligned sum");
    }
    const bool nb = negateB ? !b.negative_ : b.negative_;
    if (a.negative_ == nb) {
        U128 sum;
        if (__builtin_add_overflow(ma, mb, &sum)) Overflow("the sum");
        return FromParts(sum, scale, a.negative_);
    }
    // With unlike signs the smaller magnitude is taken from the larger, since an unsigned
    // difference would wrap, and the larger one gives the sign: 3 - 5 yields 2 with b's flipped
    // sign, -2.
    if (ma >= mb) return FromParts(ma - mb, scale, a.negative_);
    return FromParts(mb - ma, scale, nb);
}

Decimal operator+(const Decimal& a, const Decimal& b) { return Decimal::AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return Decimal::AddSigned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    U128 m;
    if (__builtin_mul_overflow(a.mantissa_, b.mantissa_, &m)) Overflow("the product");
    // Scales add up: 15 x 25 at scales 1 and 2 is 375 at scale 3, or 0.375. The sum may exceed 28,
    // and FromParts then rounds.
    return Decimal::FromParts(m, a.scale_ + b.scale_, a.negative_ != b.negative_);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool na = a.negative_ && a.mantissa_ != 0;
    const bool nb = b.negative_ && b.mantissa_ != 0;
    if (na != nb) return na ? -1 : 1;
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    U128 ma = a.mantissa_, mb = b.mantissa_;
    // Only the operand with the smaller scale is really multiplied, so at most one overflows. It
    // is then the larger magnitude, as the other stays below 2^96, and comparison needs no
    // exception.
    const bool oa = __builtin_mul_overflow(ma, Pow10(scale - a.scale_), &ma);
    const bool ob = __builtin_mul_overflow(mb, Pow10(scale - b.scale_), &mb);
    int mag = oa ? 1 : ob ? -1 : (ma < mb ? -1 : ma > mb ? 1 : 0);
    // Among negatives the larger magnitude is the smaller number.
    return na ? -mag : mag;
}

}  // namespace engine
