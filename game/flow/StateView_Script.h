#pragma once
// Shows an object only in the listed game states (a start control while Ready,
// a defeat notice once the game is lost).
#include <vector>

#include "game/shared/GameEnums.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class StateView_Script : public engine::Component {
    BRINDLE_COMPONENT(StateView_Script, engine::Component)
public:
    engine::Ref<engine::SceneObject> targetObj;
    std::vector<GameState> showStateArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetObj", targetObj);
        v.Field("showStateArr", showStateArr);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void Start() override { Refresh_Func(); }
    void Update() override { Refresh_Func(); }
    void Refresh_Func();
};
