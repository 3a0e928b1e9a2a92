/*
 * Cuts a float into base-1000 groups, lowest first, plus thousandths. Split deals with the special
 * values, then takes the quick path on the float itself or the exact path on its decimal digits.
 * Either path fills the groups through SetWhole when the whole part fits 64 bits as a number, or
 * through SetWholeDigits when it is written out as digits.
 */
#include "framework/numbers/FloatSplit.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/NumberDigits.h"

namespace Brindle::Vast {

namespace {

// 1234567 gives 567, 234, 1; zero leaves no groups at all.
void SetWhole(FloatSplit& s, std::uint64_t whole) {
    s.groupCount = 0;
    while (whole > 0) {
        s.groups[static_cast<size_t>(s.groupCount++)] = static_cast<int>(whole % 1000);
        whole /= 1000;
    }
}

// A whole number given by its decimal digits (most significant first).
void SetWholeDigits(FloatSplit& s, const std::string& digits) {
    s.groupCount = 0;
    int end = static_cast<int>(digits.size());
    while (end > 0 && s.groupCount < FloatSplit::kMaxGroups) {
        // Cuts from the right, so only the leading piece can be shorter than three digits.
        int begin = end > 3 ? end - 3 : 0;
        int g = 0;
        for (int i = begin; i < end; ++i) g = g * 10 + (digits[static_cast<size_t>(i)] - '0');
        s.groups[static_cast<size_t>(s.groupCount++)] = g;
        end = begin;
    }
    while (s.groupCount > 0 && s.groups[static_cast<size_t>(s.groupCount - 1)] == 0) --s.groupCount;
}

}  // namespace

FloatSplit FloatSplit::Split(float value, bool isQuickCalculating) {
    FloatSplit s;
    // Written as a negation because each comparison with NaN is false.
    if (!(value > 0.0f)) return s;  // zero, negative or NaN
    if (std::isinf(value)) value = 3.4028235e38f;

    if (isQuickCalculating) {
        const float whole = std::trunc(value);
        s.thousandths = static_cast<int>((value - whole) * 1000.0f);
        // Just below 2^64, about 1.845e19, so the cast to 64 bits cannot overflow.
        if (whole < 1.8e19f) {
            SetWhole(s, static_cast<std::uint64_t>(whole));
        } else {
            engine::NumberDigits d = engine::NumberDigits::Exact(static_cast<double>(whole));
            // Fills the digits with zeros up to scale places, so that cutting from the right meets
            // the units group first.
            d.digits.append(static_cast<size_t>(d.scale) - d.digits.size(), '0');
            SetWholeDigits(s, d.digits);
        }
        return s;
    }

    // value = mantissa x 10^exponent, the float's decimal value.
    const engine::Decimal::FloatDigits d = engine::Decimal::SevenDigits(value);
    if (d.exponent >= 0) {
        std::string digits = std::to_string(d.mantissa);
        digits.append(static_cast<size_t>(d.exponent), '0');
        SetWholeDigits(s, digits);
        return s;
    }
    const int places = -d.exponent;
    // Leaving here also keeps scale at 10^12 or less, well within 64 bits.
    if (places > 12) return s;  // below 10^-5: no thousandths
    std::uint64_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const std::uint64_t m = d.mantissa;
    SetWhole(s, m / scale);
    // Mantissa 105 with exponent -2 has scale 100: the whole part is 1 and the rest 5 * 1000 / 100
    // = 50.
    s.thousandths = static_cast<int>((m % scale) * 1000 / scale);
    return s;
}

}  // namespace Brindle::Vast
