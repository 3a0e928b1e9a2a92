/*
 * Plays the fever entries and picture through Direction_Banner, as a sequence started on this
 * component that the caller does not wait for.
 */
#include "game/presentation/Direction_FeverTime_Script.h"

#include "game/presentation/Direction_Banner.h"

BRINDLE_REGISTER(Direction_FeverTime_Script)

GAME_SCENE_CHECKED(Direction_FeverTime_Script)

void Direction_FeverTime_Script::Init_Func() { Direction_Banner::Init_Func(directionDataArr, bannerImg.Get()); }

void Direction_FeverTime_Script::CheckSceneData_Func(SceneCheck& check) {
    Direction_Banner::CheckSceneData_Func(check, "directionDataArr", directionDataArr);
    check.Allow("bannerImg");
}

void Direction_FeverTime_Script::OnFever_Func() { engine::StartSequence(this, OnFever_Cor()); }

engine::Sequence Direction_FeverTime_Script::OnFever_Cor() {
    // The sound argument keeps its default of true, so this banner brings its own sound.
    return Direction_Banner::Play_Cor(directionDataArr, bannerImg);
}
