#pragma once
// Floating-point numbers to and from text, without locale, exactly as
// std::to_chars and std::from_chars give them. The browser build's C++ library
// has only their integer forms; there the same results come from the C
// library (strtod, and printf's exactly rounded digits).
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

// The C library's forms (the browser build's; natively checked against the standard ones).
namespace float_chars {

inline bool Lower(char c, char want) { return c == want || c == want - 'a' + 'A'; }

inline bool StartsWithWord(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p) {
        if (p == last || !Lower(*p, *word)) return false;
    }
    return true;
}

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

template <class T>
T Read(const std::string& text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text.c_str(), nullptr);
    } else {
        return static_cast<T>(std::strtod(text.c_str(), nullptr));
    }
}

inline std::to_chars_result Put(char* first, char* last, const char* text, int size) {
    if (size < 0 || size > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < size; ++i) first[i] = text[i];
    return {first + size, std::errc()};
}

// The fewest significant digits that read back as the value.
template <class T>
int ShortestDigits(T value) {
    constexpr int most = std::is_same_v<T, float> ? 9 : 17;
    char text[64];
    for (int digits = 1; digits < most; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (Read<T>(text) == value) return digits;
    }
    return most;
}

// "inf", "-inf", "nan", "-nan" as std::to_chars writes them; nullptr for a finite value.
template <class T>
const char* NotFinite(T value) {
    if (value != value) return __builtin_signbit(value) ? "-nan" : "nan";
    if (value == static_cast<T>(1) / static_cast<T>(0)) return "inf";
    if (value == static_cast<T>(-1) / static_cast<T>(0)) return "-inf";
    return nullptr;
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    // The longest prefix std::from_chars reads: [-] then inf, infinity, nan or
    // digits[.digits][e[+-]digits]; no space, no '+', no hexadecimal.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = nullptr;
    if (StartsWithWord(p, last, "infinity")) {
        end = p + 8;
    } else if (StartsWithWord(p, last, "inf")) {
        end = p + 3;
    } else if (StartsWithWord(p, last, "nan")) {
        end = p + 3;
    } else {
        const char* q = p;
        bool digits = false;
        while (q != last && Digit(*q)) ++q, digits = true;
        if (q != last && *q == '.') {
            ++q;
            while (q != last && Digit(*q)) ++q, digits = true;
        }
        if (!digits) return {first, std::errc::invalid_argument};
        end = q;
        if (q != last && (*q == 'e' || *q == 'E')) {
            const char* e = q + 1;
            if (e != last && (*e == '+' || *e == '-')) ++e;
            if (e != last && Digit(*e)) {
                while (e != last && Digit(*e)) ++e;
                end = e;
            }
        }
    }
    std::string text(first, end);
    errno = 0;
    T read = Read<T>(text);
    if (errno == ERANGE && (read == 0 || read == static_cast<T>(1) / static_cast<T>(0) ||
                            read == static_cast<T>(-1) / static_cast<T>(0))) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    char text[400];
    const char* spec = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    if (const char* word = NotFinite(value))
        return Put(first, last, word, static_cast<int>(std::char_traits<char>::length(word)));
    int size = std::snprintf(text, sizeof text, spec, precision, static_cast<double>(value));
    if (size >= static_cast<int>(sizeof text)) {
        std::string big(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(big.data(), big.size(), spec, precision, static_cast<double>(value));
        return Put(first, last, big.data(), size);
    }
    return Put(first, last, text, size);
}

// The shortest text: in the given form, or (plain) the shorter of fixed and
// scientific, fixed when they tie.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value, bool plain, std::chars_format format) {
    if (const char* word = NotFinite(value)) {
        return Put(first, last, word, static_cast<int>(std::char_traits<char>::length(word)));
    }
    int digits = ShortestDigits(value);
    char sci[64];
    int sciSize = std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    if (!plain && format == std::chars_format::scientific) return Put(first, last, sci, sciSize);
    // The same digits written out: as many places as the last one stands after the point.
    const char* e = std::strchr(sci, 'e');
    int exponent = e ? std::atoi(e + 1) : 0;
    int places = digits - 1 - exponent;
    if (places < 0) places = 0;
    std::to_chars_result fixed = ToChars(first, last, value, std::chars_format::fixed, places);
    if (!plain || (fixed.ec == std::errc() && fixed.ptr - first <= sciSize)) return fixed;
    return Put(first, last, sci, sciSize);
}

}  // namespace float_chars

#ifndef __EMSCRIPTEN__

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}
// The shortest text that reads back as the same value.
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
    return std::to_chars(first, last, value);
}
// The shortest text in the given form (scientific or fixed).
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value, std::chars_format format) {
    return std::to_chars(first, last, value, format);
}
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    return std::to_chars(first, last, value, format, precision);
}

#else

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    return float_chars::FromChars(first, last, value);
}
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
    return float_chars::Shortest(first, last, value, true, std::chars_format::fixed);
}
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value, std::chars_format format) {
    return float_chars::Shortest(first, last, value, false, format);
}
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    return float_chars::ToChars(first, last, value, format, precision);
}

#endif

}  // namespace engine
