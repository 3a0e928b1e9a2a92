/*
 * Turns integers, floats and doubles into a sign, a digit string and a decimal scale, and rounds
 * that form. Integers go through their own decimal text; floating values are first printed by
 * FloatToChars, as fixed text for Exact and scientific text for Shortest, then read back here.
 * Trailing zeros are stripped on each route, so 1200 is held as "12" with scale 4, and zero is an
 * empty string with scale 0.
 */
#include "platform/runtime/NumberDigits.h"
#include "platform/runtime/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Reads a plain decimal text ("123.4500", "0.0012") into digits and scale.
NumberDigits FromDecimalText(std::string_view text, bool negative) {
    NumberDigits n;
    n.negative = negative;
    n.floating = true;
    auto dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    std::size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0') ++lead;
    if (lead < whole.size()) {
        n.digits.assign(whole.substr(lead));
        n.scale = static_cast<int>(whole.size() - lead);
        n.digits.append(fraction);
    } else {
        std::size_t zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0') ++zeros;
        if (zeros < fraction.size()) {
            n.digits.assign(fraction.substr(zeros));
            // Zeros right after the point make the scale negative: "0.0012" gives "12" with scale
            // -2, that is 0.12 x 10^-2.
            n.scale = -static_cast<int>(zeros);
        }
    }
    n.StripTrailingZeros();
    if (n.digits.empty()) n.scale = 0;
    return n;
}

// Reads scientific text "d.dddde[+-]x" into digits and scale.
NumberDigits FromScientificText(std::string_view text, bool negative) {
    NumberDigits n;
    n.negative = negative;
    n.floating = true;
    auto e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars accepts a minus but no plus; with the plus left in, the exponent would
        // stay 0.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    for (char c : mantissa) {
        if (c != '.') n.digits += c;
    }
    // Scientific text has one digit before the point and this form has none, hence the extra one:
    // "1.5e+01" gives "15" with scale 2.
    n.scale = exponent + 1;
    n.StripTrailingZeros();
    if (n.digits == "0" || n.digits.empty()) {
        n.digits.clear();
        n.scale = 0;
    }
    return n;
}

}  // namespace

NumberDigits NumberDigits::FromInteger(std::uint64_t magnitude, bool negative) {
    NumberDigits n;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        n.scale = static_cast<int>(n.digits.size());
        n.negative = negative;
        n.StripTrailingZeros();
    }
    return n;
}

NumberDigits NumberDigits::Exact(double value) {
    bool negative = std::signbit(value);
    double mag = std::fabs(value);
    if (mag == 0.0) {
        NumberDigits n;
        n.negative = negative;
        n.floating = true;
        return n;
    }
    // mag = m x 2^e with m odd: the decimal expansion ends exactly -e places after the point.
    int exp2 = 0;
    // For 0.375 the fraction is 0.75 and exp2 is -1; the mantissa is 3 x 2^51, so e = -1 - 53 + 51
    // = -3 and three places print it in full.
    double fraction = std::frexp(mag, &exp2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = exp2 - 53 + __builtin_ctzll(mantissa);
    int places = e < 0 ? -e : 0;
    // The largest double has 309 digits before the point; the extra 330 bytes hold those and the
    // point itself.
    std::vector<char> buffer(static_cast<std::size_t>(places) + 330);
    auto result = FloatToChars(buffer.data(), buffer.data() + buffer.size(), mag, std::chars_format::fixed, places);
    return FromDecimalText(std::string_view(buffer.data(), result.ptr - buffer.data()), negative);
}

NumberDigits NumberDigits::Shortest(double value) {
    char buffer[64];
    bool negative = std::signbit(value);
    auto result = FloatToChars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, result.ptr - buffer), negative);
}

NumberDigits NumberDigits::Shortest(float value) {
    char buffer[64];
    bool negative = std::signbit(value);
    auto result = FloatToChars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, result.ptr - buffer), negative);
}

void NumberDigits::StripTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

void NumberDigits::Round(int count) {
    int size = static_cast<int>(digits.size());
    if (count >= size) {
        StripTrailingZeros();
        if (digits.empty()) scale = 0;
        return;
    }
    int keep = count < 0 ? 0 : count;
    bool up = count >= 0 && digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry passes over trailing nines, which turn into zeros and are cut: "1296" rounded
        // to three digits goes from "129" to "12" to "13".
        int i = keep;
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            digits.resize(static_cast<std::size_t>(i));
            ++digits[static_cast<std::size_t>(i - 1)];
        } else {
            // No kept digit could take the carry, so the value grows by a place: 9.96 at two
            // digits becomes "1" with scale 2, and 0.7 at count 0 becomes 1.
            digits = "1";
            ++scale;
        }
    }
    StripTrailingZeros();
    if (digits.empty()) {
        scale = 0;
        // An integer has no negative zero, so one that rounds to nothing loses its sign; a float
        // or double keeps it.
        if (!floating) negative = false;
    }
}

}  // namespace engine
