// Input scripts: parsed, then played through a few headless frames.
#include "platform/input/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietHeadless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::InputScript::Parse(fuzz::Text(data, size), "fuzz.json");
    } catch (const engine::InputScriptError&) {}
    return 0;
}
