/*
 * Polls the game manager's state at start and on each update, and switches the target object on
 * while that state is in the list; until both target and manager exist, nothing is changed.
 */
#include "game/flow/StateView_Script.h"

#include <algorithm>

#include "game/flow/GameSystem_Manager.h"

void StateView_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(!showStateArr.empty(), "showStateArr", "needs at least one game state");
    check.Require(!targetObj || targetObj.Get() != gameObject(), "targetObj",
                  "must not be this object (it would never come back)");
}

void StateView_Script::Refresh_Func() {
    engine::SceneObject* target = targetObj.Get();
    GameSystem_Manager* gm = GameSystem_Manager::Instance.Get();
    if (!target || !gm) return;
    bool show = std::find(showStateArr.begin(), showStateArr.end(), gm->gameState) != showStateArr.end();
    // SetActive is called only on a change, not every frame.
    if (target->ActiveSelf() != show) target->SetActive(show);
}

GAME_SCENE_CHECKED(StateView_Script)
BRINDLE_REGISTER(StateView_Script)
