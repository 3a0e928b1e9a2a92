// Format strings: standard and custom number formats on values of every kind,
// and composite formats over a few arguments.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Format.h"
#include "platform/runtime/FormatError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Format;
    using engine::FormatArg;
    std::string_view format = fuzz::Text(data, size);
    // Values at the edges of their types: the smallest int64 has no positive counterpart, 5e-324
    // is the smallest positive double, and NaN and -0.0 need care with digits and sign.
    const FormatArg values[] = {
        FormatArg(0),
        FormatArg(-1234567),
        FormatArg(std::numeric_limits<std::int64_t>::min()),
        FormatArg(std::numeric_limits<std::uint64_t>::max()),
        FormatArg(-1234.5678),
        FormatArg(1e300),
        FormatArg(5e-324),
        FormatArg(std::nan("")),
        FormatArg(3.5f),
        FormatArg(-0.0),
    };
    for (const FormatArg& v : values) {
        // The try sits inside the loop, so a format refused for one value is still tried on the
        // rest.
        try {
            (void)v.ToString(format);
        } catch (const engine::FormatError&) {}
    }
    try {
        (void)Format::Composite(format, 42, -0.125, std::string("글자"), 7u);
    } catch (const engine::FormatError&) {}
    return 0;
}
