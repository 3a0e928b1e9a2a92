#pragma once
// Equality and hashing of enumeration keys by their integer value: no boxing,
// no name text. One shared instance per enumeration type.
#include <cstddef>
#include <functional>
#include <type_traits>

namespace Brindle {

template <class T>
requires std::is_enum_v<T>
class EnumCompare {
public:
    static const EnumCompare& Instance() {
        static const EnumCompare instance;
        return instance;
    }
    bool operator()(T a, T b) const { return Int(a) == Int(b); }
    size_t operator()(T value) const { return std::hash<std::underlying_type_t<T>>{}(Int(value)); }
    bool Equals(T a, T b) const { return (*this)(a, b); }
    size_t GetHashCode(T value) const { return (*this)(value); }

private:
    static std::underlying_type_t<T> Int(T v) { return static_cast<std::underlying_type_t<T>>(v); }
};

}  // namespace Brindle
