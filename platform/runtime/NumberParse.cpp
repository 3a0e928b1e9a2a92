/*
 * Reads integers and floating-point numbers from text, ignoring surrounding white space. The
 * integer entry points share ParseInteger and differ in the range they pass; the floating ones
 * share ParseFloating, which copies the accepted characters into a plain buffer for
 * FloatFromChars. The throwing forms turn a failure into an exception that quotes the text, while
 * the Try forms return an empty optional. An integer out of range is a failure, but a floating
 * value out of range becomes an infinity or a zero.
 */
#include "platform/runtime/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/runtime/FormatError.h"
#include "platform/runtime/FloatChars.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

enum class IntResult { Ok, Format, Overflow };

// Reads [ws][sign]digits[ws] into a value within [low, high].
IntResult ParseInteger(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return IntResult::Format;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') return IntResult::Format;
        // Below this limit another digit, even a 9, cannot wrap the 64-bit magnitude. The scan
        // goes on after an overflow, so a later bad character still decides the result:
        // "99999999999999999999x" is Format, not Overflow.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (overflow) return IntResult::Overflow;
    if (negative) {
        // Gets the magnitude of low without negating INT64_MIN, which would overflow; there it
        // gives 2^63. For low = 0 the cast wraps to the largest value and adding 1 brings it back
        // to 0, so "-0" passes and "-1" overflows.
        if (magnitude > static_cast<std::uint64_t>(-(low + 1)) + 1) return IntResult::Overflow;
        // A magnitude of 2^63 does not fit a signed 64-bit value, so one less is negated and the
        // last 1 subtracted afterwards, which reaches INT64_MIN.
        value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<std::uint64_t>(high)) return IntResult::Overflow;
        value = static_cast<std::int64_t>(magnitude);
    }
    return IntResult::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreCase(text, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    // A sign before NaN is accepted and has no effect.
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    // Keep only what from_chars reads: digits, one point, an exponent.
    std::string plain;
    std::size_t i = 0;
    int wholeDigits = 0, mantissaDigits = 0;
    // Commas are dropped without checking group sizes, so "1,234" reads as 1234 and "1,2" as 12.
    // After the point a comma stops the scan and the whole text is rejected.
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == ',')) {
        if (text[i] != ',') {
            plain += text[i];
            ++wholeDigits;
        } else if (wholeDigits == 0) {
            return std::nullopt;  // a group separator needs a digit before it
        }
        ++i;
    }
    mantissaDigits = wholeDigits;
    if (i < text.size() && text[i] == '.') {
        plain += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            ++mantissaDigits;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." go on, while "." and an empty
    // text fail here.
    if (mantissaDigits == 0) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            plain += text[i++];
        }
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // The count stops growing at 100,000 or more, so a very long exponent cannot overflow
            // it; plain still receives each digit.
            if (exponent < 100'000) exponent = exponent * 10 + (text[i] - '0');
            plain += text[i++];
        }
        if (i == start) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    T value{};
    auto result = FloatFromChars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes an infinity, too small a zero: look at the leading digit's place.
        long place = exponent + wholeDigits - 1;
        // Each leading zero moves the first significant digit one place down. "0.01e-400" starts
        // at place -400 and passes two zeros to reach -402, so it becomes 0; "1e400" stays at 400
        // and becomes an infinity.
        for (char c : plain) {
            if (c == 'e') break;
            if (c == '.') continue;
            if (c != '0') break;
            --place;
        }
        value = place > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" and negative values too small to represent give a negative
    // zero.
    return negative ? -value : value;
}

[[noreturn]] void NotANumber(std::string_view text, const char* what) {
    throw FormatError("\"" + std::string(text) + "\" is not " + what);
}

// Callers must expect two exception types: std::out_of_range for a well-formed number outside the
// range, and FormatError, which does not derive from it, for malformed text.
std::int64_t IntegerOrThrow(std::string_view text, std::int64_t low, std::int64_t high, const char* what) {
    std::int64_t value = 0;
    switch (ParseInteger(text, low, high, value)) {
        case IntResult::Ok: return value;
        case IntResult::Overflow:
            throw std::out_of_range("\"" + std::string(text) + "\" does not fit " + std::string(what));
        case IntResult::Format: break;
    }
    NotANumber(text, what);
}

}  // namespace

int NumberParse::Int32(std::string_view text) {
    return static_cast<int>(IntegerOrThrow(text, INT32_MIN, INT32_MAX, "a 32-bit integer"));
}

std::int64_t NumberParse::Int64(std::string_view text) {
    return IntegerOrThrow(text, INT64_MIN, INT64_MAX, "a 64-bit integer");
}

double NumberParse::Double(std::string_view text) {
    auto value = ParseFloating<double>(text);
    if (!value) NotANumber(text, "a number");
    return *value;
}

// Parses straight to float; going through double would round twice and could land on a
// neighbouring value.
float NumberParse::Float(std::string_view text) {
    auto value = ParseFloating<float>(text);
    if (!value) NotANumber(text, "a number");
    return *value;
}

std::optional<int> NumberParse::TryInt32(std::string_view text) {
    std::int64_t value = 0;
    if (ParseInteger(text, INT32_MIN, INT32_MAX, value) != IntResult::Ok) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::int64_t> NumberParse::TryInt64(std::string_view text) {
    std::int64_t value = 0;
    if (ParseInteger(text, INT64_MIN, INT64_MAX, value) != IntResult::Ok) return std::nullopt;
    return value;
}

std::optional<std::uint8_t> NumberParse::TryByte(std::string_view text) {
    std::int64_t value = 0;
    if (ParseInteger(text, 0, 255, value) != IntResult::Ok) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::optional<double> NumberParse::TryDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> NumberParse::TryFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace engine
