// Scene, template and data-asset files (told apart by their top-level member),
// loaded, then a few headless frames of the world they built.
#include "platform/core/JsonText.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
fuzz::AssetRoot* root = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietHeadless();
    root = new fuzz::AssetRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::Text(data, size);
    root->Write("Input.json", text);
    bool isTemplate = false, isAsset = false;
    try {
        engine::Json doc = engine::JsonText::Parse(text);
        isTemplate = doc.is_object() && doc.contains("object");
        isAsset = doc.is_object() && doc.contains("type");
    } catch (const engine::JsonTextError&) {}
    engine::World world;
    try {
        if (isTemplate) {
            world.LoadTemplate("fuzz/Input");
        } else if (isAsset) {
            world.LoadDataAsset("fuzz/Input");
        } else {
            engine::FrameLoop loop(world, true);
            world.LoadSceneNow("fuzz/Input");
            loop.StepFrames(3);
        }
    } catch (const engine::AssetError&) {
        // an ordinary load error
    }
    return 0;
}
