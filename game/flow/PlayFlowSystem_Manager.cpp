/*
 * Turns each level-up event into a fraction that drives the bar's fill and the marker's offset
 * together.
 */
#include "game/flow/PlayFlowSystem_Manager.h"

#include "game/shared/GameContext.h"

void PlayFlowSystem_Manager::Init_Func() {
    Instance = this;
    GameContext::Current().levelUp.Listen(this, &PlayFlowSystem_Manager::LevelUp_Func);
}

void PlayFlowSystem_Manager::LevelUp_Func(const LevelUp& _levelUp) {
    // Level 3 of 4 gives 0.75; the casts keep the fraction that an integer division would drop.
    SetPlayFlow_Func(static_cast<float>(_levelUp.level) / static_cast<float>(_levelUp.levelMax));
}

void PlayFlowSystem_Manager::SetPlayFlow_Func(float _percent) {
    if (engine::Image* g = gaugeImg.Get()) g->SetFillAmount(_percent);
    if (engine::Transform* a = arrowTrf.Get()) a->SetLocalPosition({arrowWidth * _percent, 0, 0});
}

GAME_SCENE_CHECKED(PlayFlowSystem_Manager)
BRINDLE_REGISTER(PlayFlowSystem_Manager)
