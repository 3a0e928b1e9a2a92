#pragma once
// An element that plays its animation's default clip; the clip's event
// "CallAni_Done_Func" says it has finished.
#include "framework/effect/Effect_Element_Clip_Script.h"
#include "platform/anim/Animation.h"

namespace Brindle::Effect {

class Effect_Element_Animation_Script : public Effect_Element_Clip_Script {
    BRINDLE_COMPONENT(Effect_Element_Animation_Script, Effect_Element_Clip_Script)
public:
    engine::Ref<engine::Animation> anim;

    void Activate_Func() override;
    void Deactivate_Func() override;
    void CallEditor_Catching_Func() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
    }
};

}  // namespace Brindle::Effect
