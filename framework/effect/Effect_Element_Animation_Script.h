#pragma once
// An element that plays its animation's default clip; the clip's event
// "CallAni_Done_Func" says it has finished.
#include "framework/effect/Effect_Element_Anim_Script.h"
#include "platform/anim/Animation.h"

namespace Brindle::Effect {

class Effect_Element_Animation_Script : public Effect_Element_Anim_Script<engine::Animation> {
    BRINDLE_COMPONENT(Effect_Element_Animation_Script, Effect_Element_Anim_Script<engine::Animation>)
public:
    void Activate_Func() override;
    void Deactivate_Func() override;
};

}  // namespace Brindle::Effect
