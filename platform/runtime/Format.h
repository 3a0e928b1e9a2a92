#pragma once
// Invariant-culture number and value texts: standard formats (N, F, D, G, E, P,
// R, X), custom numeric formats ("00", "0.0", "#,##0", "0.##", "#", sections,
// '%' (x100), '‰' (x1000), exponents) and the composite formatter "{0:00} : {1}".
// Rounding works on the exact value of a float or double and goes half away from
// zero (2.5 -> "3"). "R" gives the shortest text that reads back the same value,
// in plain digits up to 9 (float) or 15 (double) digits before the point.
// Malformed formats throw FormatError naming the format and the fault.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/FormatError.h"
#include "platform/runtime/TimeSpan.h"

namespace engine {

// One value handed to a formatter; built implicitly from numbers, texts, dates.
// A text argument is held as a view: build and use a FormatArg in one expression.
class FormatArg {
public:
    enum class Type { Int32, Int64, UInt32, UInt64, Float, Double, Bool, Char, Text, DateTime, TimeSpan };

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value)
        : type_(sizeof(T) <= 4 ? Type::Int32 : Type::Int64), i_(value) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : type_(sizeof(T) <= 4 ? Type::UInt32 : Type::UInt64), u_(value) {}
    FormatArg(float value) : type_(Type::Float), d_(value) {}
    FormatArg(double value) : type_(Type::Double), d_(value) {}
    FormatArg(bool value) : type_(Type::Bool), i_(value ? 1 : 0) {}
    FormatArg(char value) : type_(Type::Char), i_(value) {}
    FormatArg(const char* value) : type_(Type::Text), text_(value ? value : "") {}
    FormatArg(std::string_view value) : type_(Type::Text), text_(value) {}
    FormatArg(const std::string& value) : type_(Type::Text), text_(value) {}
    FormatArg(engine::DateTime value) : type_(Type::DateTime), i_(value.Ticks()), kind_(value.Kind()) {}
    FormatArg(engine::TimeSpan value) : type_(Type::TimeSpan), i_(value.Ticks()) {}

    Type GetType() const { return type_; }
    // The value's text for a format ("" is the general form).
    std::string ToString(std::string_view format = {}) const;

private:
    Type type_;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    std::string_view text_;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

class Format {
public:
    // "N<decimals>": "," groups, "." decimals; e.g. N(1234.5, 1) = "1,234.5".
    static std::string N(double value, int decimals = 2);
    template <std::integral T>
    static std::string N(T value, int decimals = 2) {
        return FormatArg(value).ToString("N" + std::to_string(Decimals(decimals)));
    }
    // "F<decimals>": fixed point without groups.
    static std::string F(double value, int decimals = 2);
    template <std::integral T>
    static std::string F(T value, int decimals = 2) {
        return FormatArg(value).ToString("F" + std::to_string(Decimals(decimals)));
    }
    // "D<digits>": an integer padded with leading zeros to at least `digits`.
    template <std::integral T>
    static std::string D(T value, int digits = 0) {
        return FormatArg(value).ToString("D" + std::to_string(Decimals(digits)));
    }

    // A float's general text as the engine prints it: up to 7 significant digits
    // ("0.3333333", "1E-05", "1.234568E+07").
    static std::string General(float value);
    // A double's general text: the shortest text that reads back the same value.
    static std::string General(double value);
    // An integer's plain text.
    template <std::integral T>
    static std::string General(T value) {
        return FormatArg(value).ToString();
    }

    // The value's text for a standard or custom format (as value.ToString(format)).
    static std::string ToString(const FormatArg& value, std::string_view format) { return value.ToString(format); }

    // Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" escapes.
    // The escapes hold inside an item's format too: "{0:F2}}}" formats with "F2}"
    // (a custom format of literals), so a brace after an item takes a space or a
    // separate item: "{0:F2} }" or "{0:F2}{1}".
    template <typename... Args>
    static std::string Composite(std::string_view format, const Args&... args) {
        return CompositeList(format, {FormatArg(args)...});
    }
    static std::string CompositeList(std::string_view format, std::initializer_list<FormatArg> args);

private:
    static int Decimals(int n) { return n < 0 ? 0 : n; }
};

}  // namespace engine
