// Number texts: every parse, and the round trip of a parsed double through "R".
#include <cmath>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::NumberParse;
    std::string_view text = fuzz::Text(data, size);
    (void)NumberParse::TryInt32(text);
    (void)NumberParse::TryInt64(text);
    (void)NumberParse::TryByte(text);
    (void)NumberParse::TryFloat(text);
    // Infinities and NaN stay out of the round trip, since NaN never equals itself and would trap
    // on a correct result.
    if (auto d = NumberParse::TryDouble(text); d && std::isfinite(*d)) {
        std::string shortest = engine::FormatArg(*d).ToString("R");
        auto back = NumberParse::TryDouble(shortest);
        // The comparison is exact, with no tolerance. Because -0.0 equals 0.0, a lost sign on zero
        // does not trap.
        if (!back || *back != *d) __builtin_trap();
    }
    return 0;
}
