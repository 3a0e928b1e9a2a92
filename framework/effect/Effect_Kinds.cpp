/*
 * Gives two kinds of effect their own ending: the timer effect closes after baseTime seconds, the
 * one-shot effect once its elements are done. Both end through Deactivate_Func, which returns them
 * to the pool.
 */
#include "framework/effect/Effect_OneShot_Script.h"
#include "framework/effect/Effect_Timer_Script.h"
#include "framework/effect/Effect_WaitCall_Script.h"
#include "platform/core/SceneObject.h"

namespace Brindle::Effect {

void Effect_Timer_Script::Init_Func() {
    timerCor_ = {};
    Effect_Script::Init_Func();
}

void Effect_Timer_Script::ActivateDone_Func() {
    Effect_Script::ActivateDone_Func();
    // A timer still running is kept, so activating again does not extend the time.
    if (!engine::IsSequenceRunning(timerCor_)) timerCor_ = engine::StartSequence(this, Timer_Cor());
}

engine::Sequence Effect_Timer_Script::Timer_Cor() {
    co_await engine::Wait::Seconds(baseTime);
    // Cleared first, or Deactivate_Func would stop the very coroutine it is called from.
    timerCor_ = {};
    Deactivate_Func(false, true);
}

void Effect_Timer_Script::Deactivate_Func(bool _isInit, bool _isOutList) {
    Effect_Script::Deactivate_Func(_isInit, _isOutList);
    engine::StopSequence(timerCor_);
    timerCor_ = {};
}

void Effect_OneShot_Script::ElementPlayDone_Func(Effect_Element_Script*) {
    for (auto& element : elementClassArr) {
        // Empty slots do not hold the effect back.
        if (element && !element->IsDone()) return;
    }
    Deactivate_Func(false, true);
}

BRINDLE_REGISTER(Effect_Timer_Script)
BRINDLE_REGISTER(Effect_OneShot_Script)
BRINDLE_REGISTER(Effect_WaitCall_Script)

}  // namespace Brindle::Effect
