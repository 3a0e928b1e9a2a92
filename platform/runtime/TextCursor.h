#pragma once
// A read position in a text, for the date and time-span parsers, and the runs
// of their custom formats.
#include <cstddef>
#include <cstdint>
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

// The digit run at the cursor (moved past it), empty when there is none.
inline std::string_view DigitRun(TextCursor& c) {
    const std::size_t start = c.pos;
    while (!c.AtEnd() && c.Peek() >= '0' && c.Peek() <= '9') ++c.pos;
    return c.text.substr(start, c.pos - start);
}

// The digits after a decimal point as 100-ns ticks: up to 7 digits exactly,
// more rounded to the nearest tick, halves up (".12345675" is 1234568 ticks and
// ".99999995" a whole second, 10000000).
inline std::int64_t FractionTicks(std::string_view digits) {
    std::int64_t ticks = 0;
    for (std::size_t k = 0; k < 7; ++k) ticks = ticks * 10 + (k < digits.size() ? digits[k] - '0' : 0);
    if (digits.size() > 7 && digits[7] >= '5') ++ticks;
    return ticks;
}

}  // namespace engine
