#pragma once
// A fixed label in the player's language: writes its key's text into the
// label on its object each time it becomes enabled.
#include <string>

#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"

class LczLabel_Script : public engine::Component {
    BRINDLE_COMPONENT(LczLabel_Script, engine::Component)
public:
    // A key of the localization table.
    std::string lczKey;

    template <class V>
    void Reflect(V& v) {
        v.Field("lczKey", lczKey);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void OnEnable() override { Refresh_Func(); }
    void Refresh_Func();
};
