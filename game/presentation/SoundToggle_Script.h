#pragma once
// One on/off switch: a click flips the check mark and calls the operation
// named keyString on calledObj (the sound manager's music or effects toggle,
// which applies and stores the setting).
#include <string>

#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"

class SoundToggle_Script : public engine::Component {
    BRINDLE_COMPONENT(SoundToggle_Script, engine::Component)
public:
    std::string keyString;
    engine::Ref<engine::SceneObject> calledObj;
    engine::Ref<engine::SceneObject> checkObj;

    template <class V>
    void Reflect(V& v) {
        v.Field("keyString", keyString);
        v.Field("calledObj", calledObj);
        v.Field("checkObj", checkObj);
        v.Method("CallBtn_Func", &SoundToggle_Script::CallBtn_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // On: the mark shows. Off: one click, which also turns the receiver off
    // (it starts every scene on).
    void Init_Func(bool _isOn);
    void CallBtn_Func();

    bool IsOn() const { return checkObj && checkObj->ActiveSelf(); }
};
