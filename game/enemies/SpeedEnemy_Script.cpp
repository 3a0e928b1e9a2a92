/*
 * Adds sounds to spawning and to hits the enemy survives, after the shared behaviour has run.
 */
#include "game/enemies/SpeedEnemy_Script.h"

#include "game/services/SoundSystem_Manager.h"

void SpeedEnemy_Script::Spawn_Func() {
    Enemy_Script::Spawn_Func();
    // Plays for reused enemies too, as each new life passes through Spawn_Func.
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_EnemySpeed);
}

void SpeedEnemy_Script::Hitted_Func() {
    Enemy_Script::Hitted_Func();
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_EnemyHitted_Func();
}

GAME_SCENE_CHECKED(SpeedEnemy_Script)
BRINDLE_REGISTER(SpeedEnemy_Script)
