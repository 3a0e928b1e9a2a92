/*
 * Plays the party's entrance clip and passes its end event on to Player_Manager. OnSpawn_Func
 * starts the clip, the clip calls CallAni_Func by its reflected name, and the matching key leads
 * to HeroSpawnDone_Func, which spawns the heroes. Without that event they would stay unspawned, so
 * the scene check looks for it.
 */
#include "game/party/HeroSpawn_Script.h"

#include "game/party/Player_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/anim/AnimationClip.h"

using namespace engine;

void HeroSpawn_Script::CheckSceneData_Func(SceneCheck& check) {
    Animation* a = anim.Get();
    if (!a) return;
    AnimationClipPtr clip = a->GetClip(kClipName);
    check.Require(clip != nullptr, "anim", std::string("has no clip \"") + kClipName + "\"");
    if (!clip) return;
    bool hasEnd = false;
    for (const AnimationEvent& e : clip->Events()) {
        // The type test comes first because std::get throws when the argument holds anything but a
        // string.
        if (e.function == "CallAni_Func" && std::holds_alternative<std::string>(e.arg) &&
            std::get<std::string>(e.arg) == kEndKey) {
            hasEnd = true;
        }
    }
    check.Require(hasEnd, "anim",
                  std::string("clip \"") + kClipName + "\" has no event CallAni_Func(\"" + kEndKey + "\")");
}

void HeroSpawn_Script::Init_Func() {
    if (Animation* a = anim.Get()) Brindle_Library::Play_Func(a, kClipName, true, true);
}

void HeroSpawn_Script::OnSpawn_Func() {
    if (Animation* a = anim.Get()) Brindle_Library::Play_Func(a, kClipName);
}

void HeroSpawn_Script::CallAni_Func(std::string _key) {
    if (_key != kEndKey) return;
    if (Player_Manager* pm = Player_Manager::Instance.Get()) pm->HeroSpawnDone_Func();
}

GAME_SCENE_CHECKED(HeroSpawn_Script)
BRINDLE_REGISTER(HeroSpawn_Script)
