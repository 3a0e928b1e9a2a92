#pragma once
// JSON text from outside the program (files, the saved record, scripts):
// parsing with a nesting limit and errors that give the line and column, and
// short excerpts of values for error messages.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised for text that is not JSON, nests too deep or holds a number out of
// range; the message gives the place ("line 3, column 7: ...").
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonText {
public:
    // Deepest nesting of arrays and objects accepted: far above what any of
    // our files needs, far below what would exhaust the stack of the code
    // that walks a parsed value.
    static constexpr int kMaxDepth = 256;

    // Parses a whole text (nothing but white space may follow the value).
    static nlohmann::json Parse(std::string_view text);

    // At most about maxChars characters of the value's text, nested values
    // beyond a few levels shown as [...] or {...}; never walks the whole value.
    static std::string Excerpt(const nlohmann::json& value, std::size_t maxChars = 60);

    // "line L, column C" of a byte offset in text (both counted from 1).
    static std::string Place(std::string_view text, std::size_t offset);
};

}  // namespace engine
