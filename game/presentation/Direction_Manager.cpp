/*
 * Sets up the four directions, starts the title and passes the boss-spawned event on to the
 * level-up banner. The fever and boss-kill banners are set up here but started by other callers.
 */
#include "game/presentation/Direction_Manager.h"

#include "game/shared/GameContext.h"
#include "game/util/SceneCheck.h"

BRINDLE_REGISTER(Direction_Manager)
GAME_SCENE_CHECKED(Direction_Manager)

void Direction_Manager::CheckSceneData_Func(SceneCheck& check) { check.Allow("bossKillClass"); }

void Direction_Manager::Init_Func() {
    Instance = this;
    GameContext::Current().bossSpawned.Listen(this, &Direction_Manager::BossSpawned_Func);
    startClass->Init_Func();
    levelupClass->Init_Func();
    feverClass->Init_Func();
    if (bossKillClass) bossKillClass->Init_Func();
    // Comes after startClass's Init_Func, which loads the texts the title's loops index.
    startClass->GameStart_Func();
}

void Direction_Manager::BossSpawned_Func(const BossSpawned&) {
    if (Direction_LevelUp_Script* banner = levelupClass.Get()) banner->BossSpawn_Func();
}
