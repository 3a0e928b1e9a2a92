// Animation clips and animator controllers: every text is tried as both.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/JsonText.h"
#include "tests/fuzz/FuzzSupport.h"

// One input feeds two independent readers, and a refusal by either is a normal result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Json j;
    try {
        j = engine::JsonText::Parse(fuzz::Text(data, size));
    } catch (const engine::JsonTextError&) {
        return 0;
    }
    // Each reader has its own try block, so a text refused as a clip still reaches the controller
    // reader.
    try {
        auto clip = engine::AnimationClip::FromJson(j, "clips/Fuzz.json", "Fuzz");
        // Samples each curve halfway through the clip and drops the value.
        for (const auto& curve : clip->Curves()) (void)curve.curve.Evaluate(clip->Length() / 2);
    } catch (const engine::AssetError&) {}
    try {
        engine::AnimatorController::FromJson(j, "animators/Fuzz.json");
    } catch (const engine::AssetError&) {}
    return 0;
}
