// Sprite side files ("<name>.sprite.json"): border and rect of a small picture.
#include "platform/assets/Assets.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
fuzz::AssetRoot* root = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietHeadless();
    root = new fuzz::AssetRoot();
    // Written once, as only the side file changes from input to input.
    root->Write(
        "cell.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#0f0"/></svg>)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Write truncates the file, so a short input keeps no tail of a longer one before it.
    root->Write("cell.sprite.json", fuzz::Text(data, size));
    try {
        engine::SpritePtr sprite = engine::Assets::LoadSprite("fuzz/cell");
        (void)sprite->NativeSize();
    } catch (const engine::AssetError&) {}
    // Stands outside the try block so that it also runs after a refused load; every input reuses
    // the name "fuzz/cell".
    engine::Assets::TrimCache();
    return 0;
}
