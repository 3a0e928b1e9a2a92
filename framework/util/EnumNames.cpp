/*
 * Text handling behind EnumText's templates: cutting a declared list into names, comparing without
 * case and reading a number that must fill the whole text.
 */
#include "framework/util/EnumNames.h"

#include <charconv>

#include "framework/util/WhiteSpace.h"

namespace Brindle::detail {

std::string_view TrimSpaces(std::string_view text) { return WhiteSpace::Trim(text); }

std::vector<std::string> SplitEnumNames(std::string_view list) {
    std::vector<std::string> out;
    while (true) {
        size_t comma = list.find(',');
        // At the last name comma is npos and substr takes the whole rest, so it is stored before
        // the break; an empty list gives one empty name.
        out.emplace_back(TrimSpaces(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<std::int64_t> ParseEnumNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size() || !std::isdigit(static_cast<unsigned char>(text[start]))) return std::nullopt;
    std::int64_t value = 0;
    // from_chars accepts a leading minus but no plus, so only the plus is stepped over.
    auto first = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Brindle::detail
