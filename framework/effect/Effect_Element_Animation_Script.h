/*
 * Declares an effect element that shows itself and starts its clip on activation, and hides and
 * stops on deactivation. The clip's event reaches CallAni_Done_Func by its reflected name and goes
 * on to the base class, which reports one finish per play.
 */
#pragma once
// An element that plays its animation's default clip; the clip's event
// "CallAni_Done_Func" says it has finished.
#include <string>
#include <vector>

#include "framework/effect/Effect_Element_Script.h"
#include "platform/anim/Animation.h"
#include "platform/ui/SpriteRenderer.h"

namespace Brindle::Effect {

class Effect_Element_Animation_Script : public Effect_Element_Script {
    BRINDLE_COMPONENT(Effect_Element_Animation_Script, Effect_Element_Script)
public:
    engine::Ref<engine::Animation> anim;
    // Collected from the object and its children only while empty, so a list set in the scene is
    // kept.
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererArr;

    void Activate_Func() override;
    void Deactivate_Func() override;
    void SetSortingOrderElem_Func(int _layer) override;
    void CallEditor_Catching_Func() override;
    void CallAni_Done_Func() { PlayDone_Func(); }
    void CallAni_Func(std::string) {}

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
        v.Field("spriteRendererArr", spriteRendererArr);
        v.Method("CallAni_Done_Func", &Effect_Element_Animation_Script::CallAni_Done_Func);
        v.Method("CallAni_Func", &Effect_Element_Animation_Script::CallAni_Func);
    }
};

}  // namespace Brindle::Effect
