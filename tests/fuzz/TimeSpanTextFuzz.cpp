// Time-span texts: a parse either fails with a format or overflow error or
// gives a span whose text parses back to the same ticks.
#include <stdexcept>

#include "platform/runtime/FormatError.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::TimeSpan;
    std::string_view text = fuzz::Text(data, size);
    try {
        TimeSpan::Parse(text);
    } catch (const engine::FormatError&) {
    } catch (const std::overflow_error&) {}
    if (auto t = TimeSpan::TryParse(text)) {
        auto back = TimeSpan::TryParse(t->ToString());
        if (!back || back->Ticks() != t->Ticks()) __builtin_trap();
    }
    return 0;
}
