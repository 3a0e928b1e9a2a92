// The ads configuration: its text and the placements and house ads in it.
#include "platform/core/JsonText.h"
#include "platform/sdk/ads/AdsConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::AdsConfig::Parse(engine::JsonText::Parse(fuzz::Text(data, size)), "ads/fuzz.json");
    } catch (const engine::JsonTextError&) {
    } catch (const engine::AssetError&) {}
    return 0;
}
