/*
 * Drives a transition effect's factor up or down over time, with one sequence for opening and one
 * for closing. Init_Func fills in missing references and leaves the root hidden. Each sequence
 * steps the factor once a frame, sets the exact end value, clears its own handle and then calls
 * the caller's callback. Closing ends in Deactivate_Func, which stops whatever still runs and
 * hides the root.
 */
#include "framework/loading/UI_Transition_Script.h"

#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace Brindle::Loading {

void UI_Transition_Script::Init_Func() {
    // References that are already set win; targetImg serves only to fill the gaps.
    if (!targetRtft && targetImg) targetRtft = targetImg->rectTransform();
    if (!targetTransitionClass && targetImg) {
        targetTransitionClass = targetImg->gameObject()->GetComponent<engine::TransitionEffect>();
    }
    if (!targetTransitionClass) {
        engine::Log::Error("UI_Transition_Script on '" + gameObject()->PathName() +
                           "': no transition effect (targetTransitionClass, or one on targetImg's object)");
    }
    Deactivate_Func(true);
}

// Does nothing without an effect, so both sequences still keep their timing and run their
// callbacks when Init_Func found none.
void UI_Transition_Script::SetFactor(float _factor) {
    if (targetTransitionClass) targetTransitionClass->SetEffectFactor(_factor);
}

float UI_Transition_Script::Factor() const { return targetTransitionClass ? targetTransitionClass->EffectFactor() : 0; }

void UI_Transition_Script::StopBoth() {
    engine::StopSequence(activateCorData);
    engine::StopSequence(deactivateCorData);
    activateCorData = {};
    deactivateCorData = {};
}

void UI_Transition_Script::Activate_Func(Callback _activateDoneDel) {
    if (groupObj) groupObj->SetActive(true);
    engine::StopSequence(activateCorData);
    activateCorData = {};
    activateCorData = engine::StartSequence(this, Activate_Cor(std::move(_activateDoneDel)));
}

engine::Sequence UI_Transition_Script::Activate_Cor(Callback _done) {
    if (targetRtft) targetRtft->SetLocalEulerAngles({0, 0, 0});
    float factor = 0;
    SetFactor(factor);
    // The first step is taken before the first wait. With an enterTime of 2 and frames of 0.5
    // seconds the factor goes 0.25, 0.5, 0.75, and the fourth pass reaches 1 and leaves the loop.
    while (true) {
        // A time of 0 or less finishes on the first frame.
        factor = enterTime > 0 ? factor + engine::Time::DeltaTime() / enterTime : 1;
        if (factor >= 1) break;
        SetFactor(factor);
        co_await engine::Wait::NextFrame();
    }
    SetFactor(1);
    // Cleared before the callback, so IsActivate() is already false inside it and a new opening
    // started there does not try to stop the sequence that is calling it.
    activateCorData = {};
    if (_done) _done();
}

void UI_Transition_Script::OnDeactivate_Func(Callback _deactivateDoneDel) {
    engine::StopSequence(deactivateCorData);
    deactivateCorData = {};
    deactivateCorData = engine::StartSequence(this, Deactivate_Cor(std::move(_deactivateDoneDel)));
}

engine::Sequence UI_Transition_Script::Deactivate_Cor(Callback _done) {
    // The half turn is undone by the next opening, which sets the angle back to 0.
    if (targetRtft) targetRtft->SetLocalEulerAngles({0, 0, 180});
    float factor = 1;
    SetFactor(factor);
    while (true) {
        factor = exitTime > 0 ? factor - engine::Time::DeltaTime() / exitTime : 0;
        if (factor <= 0) break;
        SetFactor(factor);
        co_await engine::Wait::NextFrame();
    }
    SetFactor(0);
    // Cleared first because Deactivate_Func below stops both handles, and this sequence is still
    // running when it does.
    deactivateCorData = {};
    // The callback runs while the root is still active; the root is hidden only after it returns.
    if (_done) _done();
    Deactivate_Func(false);
}

void UI_Transition_Script::Deactivate_Func(bool) {
    StopBoth();
    if (groupObj) groupObj->SetActive(false);
}

BRINDLE_REGISTER(UI_Transition_Script)

}  // namespace Brindle::Loading
