#pragma once
// An element that plays its state-machine animation from its current state.
#include "framework/effect/Effect_Element_Anim_Script.h"
#include "platform/anim/Animator.h"

namespace Brindle::Effect {

class Effect_Element_Animator_Script : public Effect_Element_Anim_Script<engine::Animator> {
    BRINDLE_COMPONENT(Effect_Element_Animator_Script, Effect_Element_Anim_Script<engine::Animator>)
public:
    void Init_Func(PlayDoneDel _playDoneDel) override;
    void Activate_Func() override;
    void Deactivate_Func() override;
};

}  // namespace Brindle::Effect
