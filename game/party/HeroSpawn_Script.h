#pragma once
// The party's entrance: the clip "HeroSpawn", whose last event ("Spawn_End")
// brings both heroes to life.
#include <string>

#include "game/util/SceneCheck.h"
#include "platform/anim/Animation.h"
#include "platform/core/Component.h"

class HeroSpawn_Script : public engine::Component {
    BRINDLE_COMPONENT(HeroSpawn_Script, engine::Component)
public:
    static constexpr const char* kClipName = "HeroSpawn";
    static constexpr const char* kEndKey = "Spawn_End";

    engine::Ref<engine::Animation> anim;

    template <class V>
    void Reflect(V& v) {
        v.Field("anim", anim);
        v.Method("CallAni_Func", &HeroSpawn_Script::CallAni_Func);
    }
    // The clip exists and raises its end event.
    void CheckSceneData_Func(SceneCheck& check);

    void Init_Func();
    void OnSpawn_Func();
    void CallAni_Func(std::string _key);
};
