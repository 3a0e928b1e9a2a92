#pragma once
// A clip element played by one animation component of its own object (the
// `anim` field; caught from the object when none is given).
#include "framework/effect/Effect_Element_Clip_Script.h"
#include "platform/core/SceneObject.h"

namespace Brindle::Effect {

template <class Player>
class Effect_Element_Anim_Script : public Effect_Element_Clip_Script {
    BRINDLE_COMPONENT(Effect_Element_Anim_Script, Effect_Element_Clip_Script)
public:
    engine::Ref<Player> anim;

    void CallEditor_Catching_Func() override {
        if (!anim) anim = gameObject()->template GetComponent<Player>();
        Effect_Element_Clip_Script::CallEditor_Catching_Func();
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
    }
};

}  // namespace Brindle::Effect
