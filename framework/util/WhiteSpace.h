#pragma once
// Unicode white space in UTF-8 texts: the characters with the White_Space
// property (tab to carriage return, space, next line, no-break space, the
// Ogham space mark, the spaces U+2000 to U+200A, the line and paragraph
// separators, the narrow no-break space, the medium mathematical space and the
// ideographic space).
#include <string_view>

namespace Brindle::WhiteSpace {

bool IsWhiteSpace(char32_t c);
// Empty, or white space only; a text that is not valid UTF-8 is not blank.
bool IsBlank(std::string_view utf8);
// The text without the white space at either end.
std::string_view Trim(std::string_view utf8);

}  // namespace Brindle::WhiteSpace
