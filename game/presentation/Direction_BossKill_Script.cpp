/*
 * Hands the scene's entries and picture to Direction_Banner and starts the playing on this
 * component. Starting returns at once, with the banner's length for the caller to wait on.
 */
#include "game/presentation/Direction_BossKill_Script.h"

#include "game/presentation/Direction_Banner.h"

BRINDLE_REGISTER(Direction_BossKill_Script)

GAME_SCENE_CHECKED(Direction_BossKill_Script)

void Direction_BossKill_Script::Init_Func() { Direction_Banner::Init_Func(directionDataArr, bannerImg.Get()); }

void Direction_BossKill_Script::CheckSceneData_Func(SceneCheck& check) {
    Direction_Banner::CheckSceneData_Func(check, "directionDataArr", directionDataArr);
    check.Allow("bannerImg");
}

float Direction_BossKill_Script::OnBossKill_Func() {
    engine::StartSequence(this, BossKill_Cor());
    // Computed from the entries, not measured, so it is known before the banner has played.
    return Direction_Banner::Length_Func(directionDataArr);
}

// The kill has its own sound (played by the boss spawner).
engine::Sequence Direction_BossKill_Script::BossKill_Cor() {
    return Direction_Banner::Play_Cor(directionDataArr, bannerImg, false);
}
