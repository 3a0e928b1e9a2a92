/*
 * Runs the full-screen loading screen by combining an entry and exit clip, a tiled background and
 * a wipe on top of the base class's callback handling. Opening starts the clip and the wipe
 * together, and both report to ActivateDone_Func, which lets only the last of them through.
 * Closing goes from Deactivate_Func through an optional delay to Close_Func, and the end of the
 * wipe completes it. The base class holds the callbacks and the open state throughout.
 */
#include "framework/loading/UI_Loading_Main_Script.h"

#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"

namespace Brindle::Loading {

namespace {
void PlayClip(engine::Animation* anim, const engine::AnimationClipPtr& clip, float speed) {
    if (anim && clip) Brindle_Library::Play_Func(anim, clip, false, false, speed);
}
}  // namespace

void UI_Loading_Main_Script::Init_Func() {
    if (tilingToUi) tilingToUi->Init_Func();
    if (transitionClass) transitionClass->Init_Func();
    // The base comes last because it calls DeactivateDone_Func(true), which resets the background
    // and the wipe initialized above.
    UI_Loading_Script::Init_Func();
}

void UI_Loading_Main_Script::Activate_Func(Callback _activateDoneDel) {
    // Cancels a close still waiting for its delay, which would otherwise shut the screen that is
    // being opened now.
    closeCorData.StopSequence_Func();
    // Stores the callback before the wipe or the clip starts, since either of them may end the
    // opening.
    UI_Loading_Script::Activate_Func(std::move(_activateDoneDel));
    if (tilingToUi) tilingToUi->Activate_Func();
    engine::Ref<UI_Loading_Main_Script> self(this);
    if (transitionClass) {
        transitionClass->Activate_Func([self] {
            if (self) self->ActivateDone_Func();
        });
    }
    PlayClip(anim.Get(), enterClip, animEnterSpeed);
    if (!transitionClass && !(anim && enterClip)) {
        engine::Log::Warning("UI_Loading_Main_Script on '" + gameObject()->PathName() +
                             "': neither a transition nor an entry clip; open at once");
        ActivateDone_Func();
    }
}

// Reached from the end of the wipe and from the end of the entry clip. With a 1 second wipe and a
// 0.5 second clip, the call at 0.5 returns because the wipe still runs, and the call at 1 opens
// the screen. The wipe clears its handle before calling back, so it does not block itself here.
void UI_Loading_Main_Script::ActivateDone_Func() {
    if (transitionClass && transitionClass->IsActivate()) return;
    if (anim && enterClip && anim->IsPlaying(enterClip->Name())) return;
    UI_Loading_Script::ActivateDone_Func();
}

void UI_Loading_Main_Script::CallAni_EnterDone_Func() {
    // The event comes from the clip itself, so the clip is stopped first; otherwise the IsPlaying
    // test in ActivateDone_Func could still hold the screen back.
    if (anim && enterClip) anim->Stop(enterClip->Name());
    ActivateDone_Func();
}

void UI_Loading_Main_Script::Deactivate_Func(Callback _deactivateDoneDel) {
    if (deactivateDelay <= 0) {
        Close_Func(std::move(_deactivateDoneDel));
        return;
    }
    engine::Ref<UI_Loading_Main_Script> self(this);
    closeCorData.Invoke_Func(
        [self, done = std::move(_deactivateDoneDel)]() mutable {
            if (self) self->Close_Func(std::move(done));
        },
        deactivateDelay);
}

// The exit clip and the background fade run beside the wipe, but nothing waits for them: only the
// wipe decides when the screen closes. Without a wipe it closes at once.
void UI_Loading_Main_Script::Close_Func(Callback _deactivateDoneDel) {
    PlayClip(anim.Get(), exitClip, animExitSpeed);
    if (tilingToUi) tilingToUi->OnDeactivate_Func();
    engine::Ref<UI_Loading_Main_Script> self(this);
    // The screen closes when the wipe has run out; the callback is called once, by that closing.
    auto finish = [self, done = std::move(_deactivateDoneDel)]() mutable {
        if (!self) return;
        // The qualified call only stores the callback. The override would start the delay and the
        // closing again. DeactivateDone_Func then takes the stored callback out and runs it.
        self->UI_Loading_Script::Deactivate_Func(std::move(done));
        self->DeactivateDone_Func(false);
    };
    if (transitionClass) {
        transitionClass->OnDeactivate_Func(std::move(finish));
    } else {
        finish();
    }
}

void UI_Loading_Main_Script::DeactivateDone_Func(bool _isInit) {
    // Only a reset at initialization cuts the delay, the background and the wipe short.
    if (_isInit) {
        closeCorData.StopSequence_Func();
        if (tilingToUi) tilingToUi->Deactivate_Func(true);
        if (transitionClass) transitionClass->Deactivate_Func(true);
    }
    UI_Loading_Script::DeactivateDone_Func(_isInit);
}

BRINDLE_REGISTER(UI_Loading_Main_Script)

}  // namespace Brindle::Loading
