/*
 * Checks which UTF-8 texts count as blank and what trimming removes, including multi-byte spaces
 * and malformed byte sequences. The blank test is reached both directly and through the library
 * wrapper, and the trimming also through the splitting of enum names.
 */
#include "framework/util/WhiteSpace.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/util/Brindle_Library.h"
#include "framework/util/EnumNames.h"

namespace {

using Brindle::Brindle_Library;
namespace WhiteSpace = Brindle::WhiteSpace;

TEST(WhiteSpace, BlankTextsUseTheUnicodeWhiteSpaceSet) {
    const struct {
        const char* what;
        std::string text;
        bool blank;
    } cases[] = {
        {"empty", "", true},
        {"ASCII spaces and controls", " \t\n\r\v\f", true},
        {"ideographic space", "\u3000", true},
        {"no-break space", "\u00A0", true},
        {"next line", "\u0085", true},
        {"em space between spaces", " \u2003 ", true},
        {"line and paragraph separators", "\u2028\u2029", true},
        {"narrow no-break and medium mathematical space", "\u202F\u205F", true},
        {"Ogham space mark", "\u1680", true},
        {"zero-width space is no white space", "\u200B", false},
        {"a letter between ideographic spaces", "\u3000가\u3000", false},
        {"a letter", " a ", false},
        {"an overlong encoding of a space", "\xC0\xA0", false},
        {"a cut sequence", "\xE3\x80", false},
        {"an encoded surrogate", "\xED\xA0\x80", false},
    };
    // Both entry points run over the same table, so they cannot drift apart. Malformed bytes count
    // as content: an overlong, cut or surrogate sequence makes the text non-blank even where it
    // resembles a space.
    for (const auto& c : cases) {
        EXPECT_EQ(Brindle_Library::IsNullOrWhiteSpace_Func(c.text), c.blank) << c.what;
        EXPECT_EQ(WhiteSpace::IsBlank(c.text), c.blank) << c.what;
    }
}

TEST(WhiteSpace, TrimTakesWhiteSpaceOffBothEndsOnly) {
    EXPECT_EQ(WhiteSpace::Trim("\u3000 Apple\u00A0\t"), "Apple");
    EXPECT_EQ(WhiteSpace::Trim("사과\u3000배"), "사과\u3000배");
    EXPECT_EQ(WhiteSpace::Trim("\u3000\u3000"), "");
    EXPECT_EQ(WhiteSpace::Trim("x\xE3\x80"), "x\xE3\x80");  // a cut sequence at the end stays
    // Each name is trimmed after the split at the comma, with the same wide set of spaces.
    EXPECT_EQ(Brindle::detail::SplitEnumNames("Apple,\u3000Pear\u00A0"), (std::vector<std::string>{"Apple", "Pear"}));
}

}  // namespace
