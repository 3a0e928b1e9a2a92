/*
 * Turns enumeration values into text and back. The macros specialise EnumNames with a value array
 * and the stringised list of the same arguments; EnumText splits that list once per type, on first
 * use, and pairs names with values by index. ToString tries the declared name, then flag names,
 * then the number, while Parse tries the number first. The macros also route the engine's
 * EnumFieldNames through EnumText, so both read one table.
 */
#pragma once
// Names of enumeration values, declared once per enumeration at global scope:
//
//     BRINDLE_ENUM_NAMES(MonsterType, Normal, Speed, Range, Stone, Boss, Gold)
//     BRINDLE_FLAG_NAMES(Brindle::Debug_C::PrintLogType, None, Design_Upgrade, ...)
//
// A value's standard text is its name; a flag set that is no declared value is
// its flag names joined by ", "; anything else is its number. Parsing takes a
// name (optionally ignoring case), a number, or for flag sets names joined by ",".
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/EnumFieldNames.h"

namespace Brindle {

// The unspecialised case makes NamedEnum false instead of an error. The declaring macro must come
// before the first use of this template for its type, as a specialisation after instantiation is
// ill-formed.
template <class T>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && EnumNames<T>::defined;

namespace detail {
std::vector<std::string> SplitEnumNames(std::string_view list);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view TrimSpaces(std::string_view text);
std::optional<std::int64_t> ParseEnumNumber(std::string_view text);
}  // namespace detail

class EnumText {
public:
    template <NamedEnum T>
    static std::span<const T> Values() {
        return {EnumNames<T>::values.data(), EnumNames<T>::values.size()};
    }
    // Declared names, in the order of Values().
    template <NamedEnum T>
    static const std::vector<std::string>& Names() {
        // Built on the first call and kept until the program ends, so the pointers FindName hands
        // out stay valid.
        static const std::vector<std::string> names = detail::SplitEnumNames(EnumNames<T>::text);
        return names;
    }
    template <class T>
    requires std::is_enum_v<T>
    static std::int64_t ToInteger(T value) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
    }

    // The declared name, nothing when the value is not declared.
    template <NamedEnum T>
    static const std::string* FindName(T value) {
        auto values = Values<T>();
        for (size_t i = 0; i < values.size(); ++i) {
            // When two names share a value, the one declared first is returned.
            if (values[i] == value) return &Names<T>()[i];
        }
        return nullptr;
    }

    // "A, B, C": the declared names, for messages.
    template <NamedEnum T>
    static std::string NameList() {
        std::string out;
        for (const std::string& name : Names<T>()) out += (out.empty() ? "" : ", ") + name;
        return out;
    }
    // A declared name (flag sets: names joined by ","), never a number.
    template <NamedEnum T>
    static std::optional<T> FromName(std::string_view text) {
        // Parse accepts numbers, so they are turned away first: "8" gives nothing here, though
        // Parse would cast it.
        if (detail::ParseEnumNumber(detail::TrimSpaces(text))) return std::nullopt;
        return Parse<T>(text, false);
    }

    // The standard text of a value.
    template <class T>
    requires std::is_enum_v<T>
    static std::string ToString(T value) {
        // FindName and FlagText do not compile for an enumeration without declared names, hence if
        // constexpr; such a value goes straight to its number.
        if constexpr (NamedEnum<T>) {
            if (const std::string* name = FindName(value)) return *name;
            if constexpr (EnumNames<T>::isFlags) {
                if (auto flags = FlagText(value)) return *flags;
            }
        }
        return std::to_string(ToInteger(value));
    }

    template <NamedEnum T>
    static std::optional<T> Parse(std::string_view text, bool ignoreCase) {
        text = detail::TrimSpaces(text);
        if (text.empty()) return std::nullopt;
        // The number is cast without a check that it is declared. No name starts with a digit or
        // sign, so trying numbers first hides no name.
        if (auto n = detail::ParseEnumNumber(text)) return static_cast<T>(*n);
        if constexpr (EnumNames<T>::isFlags) {
            if (text.find(',') != std::string_view::npos) {
                using U = std::make_unsigned_t<std::underlying_type_t<T>>;
                U bits = 0;
                // "HeroAni, Rush" gives 8 | 32 = 40. Each part must be a name, so "8, Rush" or a
                // trailing comma gives nothing for the whole text.
                for (const std::string& part : detail::SplitEnumNames(text)) {
                    auto one = ParseName<T>(part, ignoreCase);
                    if (!one) return std::nullopt;
                    bits |= static_cast<U>(*one);
                }
                return static_cast<T>(bits);
            }
        }
        return ParseName<T>(text, ignoreCase);
    }

private:
    template <NamedEnum T>
    static std::optional<T> ParseName(std::string_view name, bool ignoreCase) {
        auto values = Values<T>();
        const auto& names = Names<T>();
        // Exact matches are tried over the whole list first, so names differing only in case are
        // still told apart when case is ignored.
        for (size_t i = 0; i < values.size(); ++i) {
            if (names[i] == name) return values[i];
        }
        if (ignoreCase) {
            for (size_t i = 0; i < values.size(); ++i) {
                if (detail::EqualsIgnoreCase(names[i], name)) return values[i];
            }
        }
        return std::nullopt;
    }

    // Largest declared flags first; the names then print in ascending order.
    template <NamedEnum T>
    static std::optional<std::string> FlagText(T value) {
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        auto values = Values<T>();
        const auto& names = Names<T>();
        std::vector<size_t> order(values.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Large values first, so a combined flag is taken before its parts: DB_Json (218103808)
        // covers DB_ExcelToString, DB_StringToJson and DB_ExcelToString_IgnoreCol and prints as
        // one name. The unsigned compare puts All (-1) at the front.
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return static_cast<U>(values[a]) > static_cast<U>(values[b]); });
        U rest = static_cast<U>(value);
        std::vector<size_t> used;
        for (size_t i : order) {
            U flag = static_cast<U>(values[i]);
            // A zero flag would match every value, so it is skipped; a combined flag counts only
            // when all its bits are still left.
            if (flag != 0 && (rest & flag) == flag) {
                rest &= static_cast<U>(~flag);
                used.push_back(i);
            }
        }
        // A bit that no flag covers drops the names altogether: 9 takes HeroAni (8), leaves 1, and
        // ToString prints "9".
        if (rest != 0 || used.empty()) return std::nullopt;
        std::string out;
        for (auto it = used.rbegin(); it != used.rend(); ++it) {
            if (!out.empty()) out += ", ";
            out += names[*it];
        }
        return out;
    }
};

}  // namespace Brindle

// Belongs at global scope because it specialises templates of two namespaces by qualified name.
// The same list becomes values, through using enum, and text, through #, which keeps both in one
// order; the arguments must be plain enumerator names without "= value".
#define BRINDLE_ENUM_NAMES_IMPL_(T, flags, ...)                                                                 \
    template <>                                                                                                 \
    struct Brindle::EnumNames<T> {                                                                              \
        static constexpr bool defined = true;                                                                   \
        static constexpr bool isFlags = flags;                                                                  \
        static constexpr auto values = [] {                                                                     \
            using enum T;                                                                                       \
            return std::array<T, std::initializer_list<T>{__VA_ARGS__}.size()>{__VA_ARGS__};                    \
        }();                                                                                                    \
        static constexpr std::string_view text = #__VA_ARGS__;                                                  \
    };                                                                                                          \
    template <>                                                                                                 \
    struct engine::EnumFieldNames<T> {                                                                          \
        static constexpr bool defined = true;                                                                   \
        static std::optional<T> Parse(std::string_view name) { return ::Brindle::EnumText::FromName<T>(name); } \
        static std::string Names() { return ::Brindle::EnumText::NameList<T>(); }                               \
    };

#define BRINDLE_ENUM_NAMES(T, ...) BRINDLE_ENUM_NAMES_IMPL_(T, false, __VA_ARGS__)
#define BRINDLE_FLAG_NAMES(T, ...) BRINDLE_ENUM_NAMES_IMPL_(T, true, __VA_ARGS__)
