/*
 * Trims Unicode white space from both ends of UTF-8 text and tests for blank text by trimming it.
 * The front is decoded forwards one character at a time, while the back is searched for the start
 * of its last character, which is then decoded the same way. Bytes that form no valid character
 * count as text, so they stop the trimming and make a string not blank.
 */
#include "framework/util/WhiteSpace.h"

#include <cstddef>

namespace Brindle::WhiteSpace {
namespace {

// Lies above 0x10FFFF, the last code point, so it can't be mistaken for a decoded character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The character starting at `at` and its length in bytes; kInvalid for a byte
// that starts no valid sequence (length 1).
char32_t Decode(std::string_view s, std::size_t at, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    length = 1;
    if (b0 < 0x80) return b0;
    std::size_t n = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
    } else {
        return kInvalid;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + n > s.size()) return kInvalid;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return kInvalid;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the last code point: the bytes C0 A0
    // would decode to 0x20, a space, but two bytes must give at least 0x80.
    if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
    length = n;
    return c;
}

// The length of the white space character ending at `end` (exclusive), or 0.
std::size_t SpaceBefore(std::string_view s, std::size_t end) {
    for (std::size_t n = 1; n <= 4 && n <= end; ++n) {
        const auto b = static_cast<unsigned char>(s[end - n]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte: the start is further back
        std::size_t length = 0;
        const char32_t c = Decode(s, end - n, length);
        // The lengths must agree, or a stray byte would go with the space before it: for 20 80 the
        // space is found at n = 2 but is 1 long, so the result is 0.
        return length == n && IsWhiteSpace(c) ? n : 0;
    }
    return 0;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        default: return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A);
    }
}

bool IsBlank(std::string_view utf8) { return Trim(utf8).empty(); }

std::string_view Trim(std::string_view utf8) {
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(Decode(utf8, begin, length))) break;
        begin += length;
    }
    std::size_t end = utf8.size();
    // For blank text begin is already at the end, so this loop is skipped; otherwise it stops at
    // the latest at the character that ended the first loop.
    while (end > begin) {
        const std::size_t n = SpaceBefore(utf8, end);
        if (n == 0) break;
        end -= n;
    }
    // The result points into the caller's text, which must outlive it.
    return utf8.substr(begin, end - begin);
}

}  // namespace Brindle::WhiteSpace
