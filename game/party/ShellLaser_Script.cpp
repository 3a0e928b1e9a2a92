/*
 * Drives a laser shot from the events of its own clip. Spawn_Func sets the shot up through
 * Shell_Script and plays the clip, whose events then call Attackable_Func to start the hit loop
 * and Deactivation_Func to remove the laser. Shell_Script destroys a shot at its first hit unless
 * isCollideDisable is set, so repeated hits depend on that flag.
 */
#include "game/party/ShellLaser_Script.h"

#include "platform/anim/AnimationClip.h"

using namespace engine;

void ShellLaser_Script::CheckSceneData_Func(SceneCheck& check) {
    Shell_Script::CheckSceneData_Func(check);
    Animation* a = ani.Get();
    if (!a) return;
    AnimationClipPtr clip = a->GetClip(kClipName);
    check.Require(clip != nullptr, "ani", std::string("has no clip \"") + kClipName + "\"");
    if (!clip) return;
    bool attack = false, end = false;
    for (const AnimationEvent& e : clip->Events()) {
        attack = attack || e.function == "Attackable_Func";
        end = end || e.function == "Deactivation_Func";
    }
    check.Require(attack, "ani", std::string("clip \"") + kClipName + "\" has no event Attackable_Func");
    check.Require(end, "ani", std::string("clip \"") + kClipName + "\" has no event Deactivation_Func");
}

void ShellLaser_Script::Spawn_Func(const ShotDef& _shot) {
    Shell_Script::Spawn_Func(_shot);
    if (Animation* a = ani.Get()) a->Play(kClipName, 0, 1);
}

void ShellLaser_Script::Attackable_Func() {
    // A loop already running is stopped first, or two loops would switch the same collider against
    // each other.
    if (attackCor_.IsSet()) StopSequence(attackCor_);
    attackCor_ = StartSequence(this, Attack_Cor());
}

Sequence ShellLaser_Script::Attack_Cor() {
    // Each switching on allows a new hit, so one cycle takes twice the interval: 0.1 gives a hit
    // chance every 0.2 seconds. The loop has no end of its own.
    while (true) {
        if (Collider2D* c = collider.Get()) c->SetEnabled(true);
        co_await Wait::Seconds(attackInterval);
        if (Collider2D* c = collider.Get()) c->SetEnabled(false);
        co_await Wait::Seconds(attackInterval);
    }
}

void ShellLaser_Script::Deactivation_Func() { Destroy_Func(); }

GAME_SCENE_CHECKED(ShellLaser_Script)
BRINDLE_REGISTER(ShellLaser_Script)
