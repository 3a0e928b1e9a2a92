#pragma once
// The names a scene file may give an enumeration field's values by, beside
// their numbers. Specialized next to the enumeration (the framework's
// BRINDLE_ENUM_NAMES does) with
//   static constexpr bool defined = true;
//   static std::optional<T> Parse(std::string_view name);  // a declared name, else nothing
//   static std::string Names();                            // "A, B, C" for messages
namespace engine {

template <class T>
struct EnumFieldNames {
    static constexpr bool defined = false;
};

}  // namespace engine
