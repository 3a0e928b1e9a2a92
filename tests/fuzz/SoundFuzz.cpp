// Sound definitions: parsed; short ones are also synthesized.
#include <variant>

#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synthesizer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::SoundDefinition sound = engine::ParseSoundDefinition(fuzz::Text(data, size), "sounds/fuzz.json");
        // The definition is a variant, so the visitor asks whichever kind was parsed for its
        // length.
        double length = std::visit([](const auto& s) { return s.Length(); }, sound);
        // Keeps the work per input small. A NaN length fails this comparison and is not rendered.
        if (length <= 0.5) (void)engine::Synthesizer::Render(sound, 8000);
    } catch (const engine::AssetError&) {}
    return 0;
}
