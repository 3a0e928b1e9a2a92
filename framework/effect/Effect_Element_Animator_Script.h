/*
 * Declares an effect element that enables and replays its animator on activation and disables it
 * when hidden. The clip's event reaches CallAni_Done_Func by its reflected name, and the base
 * class turns it into one report per play.
 */
#pragma once
// An element that plays its state-machine animation from its current state;
// the clip's event "CallAni_Done_Func" says it has finished.
#include <string>
#include <vector>

#include "framework/effect/Effect_Element_Script.h"
#include "platform/anim/Animator.h"
#include "platform/ui/SpriteRenderer.h"

namespace Brindle::Effect {

class Effect_Element_Animator_Script : public Effect_Element_Script {
    BRINDLE_COMPONENT(Effect_Element_Animator_Script, Effect_Element_Script)
public:
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererArr;

    // Overridden to enable the animator as well, once the base call has looked it up.
    void Init_Func(PlayDoneDel _playDoneDel) override;
    void Activate_Func() override;
    void Deactivate_Func() override;
    void SetSortingOrderElem_Func(int _layer) override;
    void CallEditor_Catching_Func() override;
    void CallAni_Done_Func() { PlayDone_Func(); }
    // Takes the event and its text and does nothing with them.
    void CallAni_Func(std::string) {}

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
        v.Field("spriteRendererArr", spriteRendererArr);
        v.Method("CallAni_Done_Func", &Effect_Element_Animator_Script::CallAni_Done_Func);
        v.Method("CallAni_Func", &Effect_Element_Animator_Script::CallAni_Func);
    }
};

}  // namespace Brindle::Effect
