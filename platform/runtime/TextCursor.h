#pragma once
// A read position in a text, for the date and time-span parsers, and the runs
// of their custom formats.
#include <cstddef>
#include <string_view>

namespace engine {

struct TextCursor {
    explicit TextCursor(std::string_view t) : text(t) {}
    std::string_view text;
    std::size_t pos = 0;
    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
};

// How many times the character at i stands there in a row (custom format
// letters count by their runs: "yyyy", "mm").
inline std::size_t RunAt(std::string_view text, std::size_t i) {
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == text[i]) ++run;
    return run;
}

// The text without the white space around it.
inline std::string_view TrimSpaces(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace engine
