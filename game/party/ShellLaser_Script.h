#pragma once
// A shot that stays in place and hits repeatedly while its clip "Laser" runs:
// the clip's first event starts the hits, its last removes the laser.
#include "game/shared/Shell_Script.h"
#include "platform/anim/Animation.h"

class ShellLaser_Script : public Shell_Script {
    BRINDLE_COMPONENT(ShellLaser_Script, Shell_Script)
public:
    static constexpr const char* kClipName = "Laser";

    float attackInterval = kUnsetFloat;  // seconds between switching the collider on and off
    engine::Ref<engine::Animation> ani;

    template <class V>
    void Reflect(V& v) {
        v.Field("attackInterval", attackInterval);
        v.Field("ani", ani);
        v.Method("Attackable_Func", &ShellLaser_Script::Attackable_Func);
        v.Method("Deactivation_Func", &ShellLaser_Script::Deactivation_Func);
    }
    // The clip exists and raises both events.
    void CheckSceneData_Func(SceneCheck& check);

    void Spawn_Func(const ShotDef& _shot) override;
    void Attackable_Func();
    void Deactivation_Func();

private:
    engine::Sequence Attack_Cor();
    engine::SequenceHandle attackCor_;
};
