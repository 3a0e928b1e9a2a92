/*
 * Animates one cascade window: Init_Func ties it to its owner and plays the pop-in, and
 * CallBtn_Func shrinks it and reports to that owner when the tween completes.
 */
#include "game/presentation/VictroyBtn_Script.h"

#include "game/presentation/Victory_Script.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

BRINDLE_REGISTER(VictroyBtn_Script)

void VictroyBtn_Script::Init_Func(Victory_Script* _owner) {
    victoryClass = _owner;
    isClosing_ = false;
    punchTween_ = engine::Tweens::PunchScale(transform(), {1, 1, 1}, 0.5f, 10, 1);
}

void VictroyBtn_Script::CallBtn_Func() {
    if (isClosing_) return;
    isClosing_ = true;
    // The pop-in would end on full size again.
    punchTween_.Kill();
    // The callback runs after the shrink, so it holds a reference that can be tested instead of a
    // raw this.
    engine::Ref<VictroyBtn_Script> self(this);
    engine::Tweens::ScaleTo(transform(), 0.01f, 0.1f).OnComplete([self] {
        VictroyBtn_Script* btn = self.Get();
        if (!btn) return;
        // Shrunk away: no longer a click target.
        btn->gameObject()->SetActive(false);
        if (Victory_Script* owner = btn->victoryClass.Get()) owner->CallBtn_VictroyBtn_Func(btn);
    });
}
