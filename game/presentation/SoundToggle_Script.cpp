/*
 * Sends every change of the switch through one path: a click flips the check mark, then invokes on
 * calledObj the operation that keyString names. Init_Func reuses that click for a setting stored
 * as off. The scene check builds the same call and reports its problem, so a wrong name shows up
 * before anyone clicks.
 */
#include "game/presentation/SoundToggle_Script.h"

#include "platform/runtime/Log.h"
#include "platform/ui/ButtonCall.h"

BRINDLE_REGISTER(SoundToggle_Script)
GAME_SCENE_CHECKED(SoundToggle_Script)

namespace {

engine::ButtonCall MakeCall(engine::SceneObject* _target, const std::string& _operation) {
    engine::ButtonCall call;
    call.target = _target;
    call.operation = _operation;
    return call;
}

}  // namespace

void SoundToggle_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(!keyString.empty(), "keyString", "needs the name of the operation to call on calledObj");
    // An empty name is already reported above, so only a filled one is tried against the target.
    if (calledObj && !keyString.empty()) {
        std::string problem = MakeCall(calledObj.Get(), keyString).Problem();
        check.Require(problem.empty(), "keyString", problem);
    }
}

void SoundToggle_Script::Init_Func(bool _isOn) {
    // The mark must be on first, because the click below flips it and has to end at off.
    checkObj->SetActive(true);
    if (!_isOn) CallBtn_Func();
}

void SoundToggle_Script::CallBtn_Func() {
    checkObj->SetActive(!checkObj->ActiveSelf());
    if (engine::SceneObject* target = calledObj.Get()) {
        MakeCall(target, keyString).Invoke();
    } else {
        engine::Log::Error("SoundToggle_Script on '" + gameObject()->PathName() + "': calledObj is gone");
    }
}
