/*
 * Turns number texts into groups handed to a callback. Parse splits off and checks the decimals,
 * then Reader walks the whole part from right to left, so the units group is passed on first and
 * the thousandths last. An error can be thrown after some groups have been passed on, so a caller
 * must discard what it has gathered.
 */
#include "framework/numbers/GroupParser.h"

#include <string>

#include "platform/runtime/FormatError.h"

namespace Brindle::Vast {

namespace {

// Holds views and a reference to the caller's arguments, so it must not outlive the Parse call.
struct Reader {
    std::string_view text;
    std::string_view typeName;
    const GroupParser::AddGroup& add;

    [[noreturn]] void Bad(size_t pos, const char* allowed) const {
        throw engine::FormatError(std::string(typeName) + ": cannot read \"" + std::string(text) + "\" as a number: '" +
                                  std::string(1, text[pos]) + "' at position " + std::to_string(pos) + " is not " +
                                  allowed);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Digits of [begin, end) with their last digit in the units of index k.
    void Digits(size_t begin, size_t end, int k, const char* allowed) const {
        // The whole span is checked before its first group is passed on.
        for (size_t i = begin; i < end; ++i) {
            if (!IsDigit(text[i])) Bad(i, allowed);
        }
        size_t stop = end;
        while (stop > begin) {
            const size_t start = stop - begin > 3 ? stop - 3 : begin;
            std::uint64_t g = 0;
            for (size_t i = start; i < stop; ++i) g = g * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (g > 0) add(g, k);
            // k is this call's own copy, so a long piece runs on into higher indexes without
            // moving the caller's count: "1,2345" passes 345 at index 1, then 2 and 1 both at
            // index 2.
            ++k;
            stop = start;
        }
    }

    void Whole(size_t end, bool isCommaHave) const {
        if (!isCommaHave) return Digits(0, end, 1, "a digit");
        int k = 1;
        size_t stop = end;
        while (true) {
            // At stop 0, as after the comma of ",5", stop - 1 would wrap round and search the
            // whole text again.
            const size_t comma = stop == 0 ? std::string_view::npos : text.rfind(',', stop - 1);
            const size_t start = comma == std::string_view::npos ? 0 : comma + 1;
            Digits(start, stop, k, "a digit or ','");
            if (start == 0) break;
            stop = start - 1;
            ++k;
        }
    }
};

}  // namespace

void GroupParser::Parse(std::string_view text, bool isCommaHave, bool isPointValueHave, std::string_view typeName,
                        const AddGroup& add) {
    const Reader r{text, typeName, add};
    const size_t point = isPointValueHave ? text.find('.') : std::string_view::npos;
    if (point == std::string_view::npos) return r.Whole(text.size(), isCommaHave);

    const size_t second = text.find('.', point + 1);
    if (second != std::string_view::npos) r.Bad(second, "a digit (the text has a second '.')");
    std::uint64_t p = 0;
    int count = 0;
    for (size_t i = point + 1; i < text.size(); ++i) {
        if (!Reader::IsDigit(text[i])) r.Bad(i, "a digit");
        // Digits past the third are still checked, only not used.
        if (count < 3) {
            p = p * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++count;
        }
    }
    // "12.5" gives 5, then 50, then 500. A point with no digits after it stays at 0.
    while (count > 0 && count < 3) {
        p *= 10;
        ++count;
    }
    r.Whole(point, isCommaHave);
    if (p > 0) add(p, 0);
}

}  // namespace Brindle::Vast
