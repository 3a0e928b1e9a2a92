/*
 * Keeps the play state shared by effect elements: activation clears isDone, and the first finish
 * after it sets the flag and calls the delegate.
 */
#include "framework/effect/Effect_Element_Script.h"

#include "platform/core/SceneObject.h"

namespace Brindle::Effect {

Effect_Element_Script::~Effect_Element_Script() = default;

void Effect_Element_Script::Init_Func(PlayDoneDel _playDoneDel) {
    playDoneDel = std::move(_playDoneDel);
    // Runs here so that overrides can use their components right after the base call.
    CallEditor_Catching_Func();
}

void Effect_Element_Script::Activate_Func() {
    isDone = false;
    gameObject()->SetActive(true);
}

void Effect_Element_Script::Deactivate_Func() {
    isDone = false;
    if (gameObject() != nullptr) gameObject()->SetActive(false);
}

void Effect_Element_Script::PlayDone_Func() {
    if (isDone) return;
    isDone = true;
    if (playDoneDel) playDoneDel(this);
}

}  // namespace Brindle::Effect
