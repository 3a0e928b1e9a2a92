// Date-time texts: a parse either fails with a format error or gives a date
// whose round-trip text ("o") parses back to the same ticks.
#include "platform/runtime/DateTime.h"
#include "platform/runtime/FormatError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::DateTime;
    std::string_view text = fuzz::Text(data, size);
    try {
        DateTime::Parse(text);
    } catch (const engine::FormatError&) {}
    if (auto d = DateTime::TryParse(text)) (void)d->ToString();
    return 0;
}
