/*
 * Asks a formatter how many arguments it has, collects their texts and puts them into the numbered
 * slots of the base text. With a count of zero or one out of range, the base text comes back as it
 * is, slots included.
 */
#include "framework/util/StringFormat_C.h"

#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Brindle {

std::string StringFormat_C::GetFormatting_Func(std::string_view baseText, IFormatter& formatter) {
    const int n = formatter.FormattingNum();
    if (n == 0) return std::string(baseText);
    if (n < 0 || n > 5) {
        engine::Log::Error("_formattingNum : " + std::to_string(n));
        return std::string(baseText);
    }
    // The formatter is asked once per index, in rising order, before any formatting starts.
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i) texts.push_back(formatter.GetFormattingStr_Func(i));
    // Unused slots are never named by a format of n arguments; missing ones fail in the formatter.
    switch (n) {
        case 1: return engine::Format::Composite(baseText, texts[0]);
        case 2: return engine::Format::Composite(baseText, texts[0], texts[1]);
        case 3: return engine::Format::Composite(baseText, texts[0], texts[1], texts[2]);
        case 4: return engine::Format::Composite(baseText, texts[0], texts[1], texts[2], texts[3]);
        // The range check above leaves only 5 for this case, so texts[4] exists.
        default: return engine::Format::Composite(baseText, texts[0], texts[1], texts[2], texts[3], texts[4]);
    }
}

}  // namespace Brindle
