/*
 * Adds a sound to the shared hit reaction, which runs only when the enemy survives the hit.
 */
#include "game/enemies/NormalEnemy_Script.h"

#include "game/services/SoundSystem_Manager.h"

void NormalEnemy_Script::Hitted_Func() {
    Enemy_Script::Hitted_Func();
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_EnemyHitted_Func();
}

GAME_SCENE_CHECKED(NormalEnemy_Script)
BRINDLE_REGISTER(NormalEnemy_Script)
