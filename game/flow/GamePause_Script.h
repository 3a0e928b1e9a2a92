#pragma once
// The pause key: Esc pauses a running game and resumes a paused one, showing
// the pause overlay while paused.
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class GamePause_Script : public engine::Component {
    BRINDLE_COMPONENT(GamePause_Script, engine::Component)
public:
    engine::Ref<engine::SceneObject> overlayObj;

    template <class V>
    void Reflect(V& v) {
        v.Field("overlayObj", overlayObj);
        v.Method("Toggle_Func", &GamePause_Script::Toggle_Func);
    }

    void Toggle_Func();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int listenToken_ = 0;
};
