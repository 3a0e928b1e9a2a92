/*
 * Answers a boss's arrival by starting Direction_Banner's sequence on this component with the
 * scene's entries and picture; the caller does not wait for it.
 */
#include "game/presentation/Direction_LevelUp_Script.h"

#include "game/presentation/Direction_Banner.h"

BRINDLE_REGISTER(Direction_LevelUp_Script)

GAME_SCENE_CHECKED(Direction_LevelUp_Script)

void Direction_LevelUp_Script::Init_Func() { Direction_Banner::Init_Func(directionDataArr, bannerImg.Get()); }

void Direction_LevelUp_Script::CheckSceneData_Func(SceneCheck& check) {
    Direction_Banner::CheckSceneData_Func(check, "directionDataArr", directionDataArr);
    check.Allow("bannerImg");
}

void Direction_LevelUp_Script::BossSpawn_Func() { engine::StartSequence(this, LevelUp_Cor()); }

engine::Sequence Direction_LevelUp_Script::LevelUp_Cor() {
    // No sound argument is passed, so the default of true applies and the level-up sound plays.
    return Direction_Banner::Play_Cor(directionDataArr, bannerImg);
}
