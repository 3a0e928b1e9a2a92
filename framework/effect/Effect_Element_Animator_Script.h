#pragma once
// An element that plays its state-machine animation from its current state.
#include "framework/effect/Effect_Element_Clip_Script.h"
#include "platform/anim/Animator.h"

namespace Brindle::Effect {

class Effect_Element_Animator_Script : public Effect_Element_Clip_Script {
    BRINDLE_COMPONENT(Effect_Element_Animator_Script, Effect_Element_Clip_Script)
public:
    engine::Ref<engine::Animator> anim;

    void Init_Func(PlayDoneDel _playDoneDel) override;
    void Activate_Func() override;
    void Deactivate_Func() override;
    void CallEditor_Catching_Func() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
    }
};

}  // namespace Brindle::Effect
