#pragma once
// The end of a won game: every stone and enemy on the field dies, the clear
// sound plays and the result screen opens. From there the player can open the
// victory presentation: a cascade of windows to click away, then the final
// picture once the last one has closed.
#include <string>
#include <vector>

#include "game/presentation/VictroyBtn_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

class Victory_Script : public engine::Component {
    BRINDLE_COMPONENT(Victory_Script, engine::Component)
public:
    // Windows of one presentation, and their offset from one to the next.
    static constexpr int kWindowCount = 25;
    // The name of every window's click target.
    static constexpr const char* kWindowName = "VictoryNext";

    engine::Ref<engine::SceneObject> victoryGroupObj;
    engine::Ref<engine::SceneObject> victroyFinalObj;
    engine::Ref<engine::SceneObject> victoryErrorBtnObj;
    engine::Ref<engine::Transform> victroyBtnSpawnPos;
    // Windows still open.
    std::vector<engine::Ref<VictroyBtn_Script>> btnClassList;

    template <class V>
    void Reflect(V& v) {
        v.Field("victoryGroupObj", victoryGroupObj);
        v.Field("victroyFinalObj", victroyFinalObj);
        v.Field("victoryErrorBtnObj", victoryErrorBtnObj);
        v.Field("victroyBtnSpawnPos", victroyBtnSpawnPos);
        v.Method("CallBtn_Victory_Func", &Victory_Script::CallBtn_Victory_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // Hides the presentation.
    void Init_Func();
    // Clears the field, then opens the result screen; once per game.
    void OnVictory_Func();
    // "Victory" opens the presentation (once); other keys do nothing.
    void CallBtn_Victory_Func(const std::string& _key);
    // A window has finished closing.
    void CallBtn_VictroyBtn_Func(VictroyBtn_Script* _btn);

    bool IsCleanUpDone() const { return isCleanUpDone_; }
    // Windows made by the presentation so far.
    int WindowsMade() const { return windowsMade_; }

private:
    engine::Sequence OnVictory_Cor();
    engine::Sequence VictroyDirection_Cor();

    bool isVictoryStarted_ = false;
    bool isDirectionStarted_ = false;
    bool isCleanUpDone_ = false;
    int windowsMade_ = 0;
};
