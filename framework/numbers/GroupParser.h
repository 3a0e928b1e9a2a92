#pragma once
// Reads the texts of the large-number types into groups: plain digits cut
// into threes from the right (the rightmost at index 1), or pieces between
// commas (the last at index 1), optionally followed by "." and decimals, which
// are padded to thousandths ("12.5" adds 500 at index 0; digits past the
// third are dropped). Groups that read 0 are not passed on. A character that
// is no digit or allowed separator, or a second ".", throws engine::FormatError
// naming the type, the text and the position.
#include <cstdint>
#include <functional>
#include <string_view>

namespace Brindle::Vast {

class GroupParser {
public:
    using AddGroup = std::function<void(std::uint64_t group, int index)>;

    static void Parse(std::string_view text, bool isCommaHave, bool isPointValueHave, std::string_view typeName,
                      const AddGroup& add);
};

}  // namespace Brindle::Vast
