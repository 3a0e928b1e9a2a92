#pragma once
// The options panel: opening it pauses the game; it holds the music and
// effects switches (stored in the user data), the tutorial, give up and
// resume. Esc opens it during play and closes it again; the mute key works
// through the same switches.
#include <string>
#include <vector>

#include "game/presentation/LczLabel_Script.h"
#include "game/presentation/SoundToggle_Script.h"
#include "game/presentation/Tutorial_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"

class Option_Script : public engine::Component {
    BRINDLE_COMPONENT(Option_Script, engine::Component)
public:
    engine::Ref<engine::SceneObject> panelObj;
    engine::Ref<Tutorial_Script> tutorialClass;
    // 0: music, 1: effects.
    std::vector<engine::Ref<SoundToggle_Script>> toggleClassArr;
    // Optional: the panel's title; it names the break after a boss kill.
    engine::Ref<LczLabel_Script> headerLabel;

    template <class V>
    void Reflect(V& v) {
        v.Field("panelObj", panelObj);
        v.Field("tutorialClass", tutorialClass);
        v.Field("toggleClassArr", toggleClassArr);
        v.Field("headerLabel", headerLabel);
        v.Method("Activate_Func", &Option_Script::Activate_Func);
        v.Method("OnResume_Func", &Option_Script::OnResume_Func);
        v.Method("OnRestart_Func", &Option_Script::OnRestart_Func);
        v.Method("CallAni_Func", &Option_Script::CallAni_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // The switches from the stored settings; the panel hidden.
    void Init_Func();
    // Opens the panel and pauses; only while the game is played.
    void Activate_Func();
    // The same, titled as the break the game takes after a boss kill.
    void ActivateBreak_Func();
    // Closes the panel; the game runs again unless the first tutorial holds it.
    void OnResume_Func();
    // Gives up: the game ends in defeat. Once, and only while it is played.
    void OnRestart_Func();
    // "Tutorial", "Activation", "Restart", "Resume"; other keys do nothing.
    void CallAni_Func(const std::string& _key);
    // Esc: opens or closes the panel (not while the tutorial shows).
    void OnKey_Func();
    // The mute key: turns off the switches that are on, or, when both are
    // off, turns back on the ones it turned off (both when it turned off
    // none); a toast says which. Returns whether the sound is now muted.
    bool MuteKey_Func();

    bool IsOpen() const { return panelObj && panelObj->ActiveSelf(); }

    void Update() override;

private:
    std::vector<bool> mutedByKey_;  // the switches the mute key turned off
};
