/*
 * Sets bar and marker from one fraction: with arrowWidth 200, 0.25 puts the marker at x 50.
 */
#include "game/flow/PlayFlowSystem_Manager.h"

void PlayFlowSystem_Manager::SetPlayFlow_Func(float _percent) {
    if (engine::Image* g = gaugeImg.Get()) g->SetFillAmount(_percent);
    if (engine::Transform* a = arrowTrf.Get()) a->SetLocalPosition({arrowWidth * _percent, 0, 0});
}

GAME_SCENE_CHECKED(PlayFlowSystem_Manager)
BRINDLE_REGISTER(PlayFlowSystem_Manager)
