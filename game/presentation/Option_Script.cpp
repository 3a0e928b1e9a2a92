/*
 * Opens and closes the options panel and ties the game's pause to it. The panel's active state is
 * the one record of being open, so the methods test IsOpen first and a repeated call does nothing.
 * Buttons arrive through the reflected methods or CallAni_Func, and Esc through Update. The mute
 * key presses the same switches as the panel and remembers which ones it turned off.
 */
#include "game/presentation/Option_Script.h"

#include "framework/ui/UI_Toast_Manager.h"
#include "game/shared/GameContext.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/GameText.h"
#include "game/presentation/Tutorial_Script.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/input/InputSystem.h"

BRINDLE_REGISTER(Option_Script)
GAME_SCENE_CHECKED(Option_Script)

namespace {

const std::string kTitleKey = "Option";
const std::string kBreakTitleKey = "Option_Break";

bool IsPlaying() { return GameContext::Current().IsPlaying(); }

}  // namespace

void Option_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Allow("headerLabel");
    if (headerLabel) GameText::RequireKey_Func(check, "headerLabel", kBreakTitleKey);
    check.Require(toggleClassArr.size() == 2, "toggleClassArr",
                  "holds " + std::to_string(toggleClassArr.size()) + " switches; 2 are needed (music, then effects)");
    // Init_Func hides panelObj; were it this object, the component that listens for Esc would be
    // hidden with it.
    if (panelObj)
        check.Require(panelObj.Get() != gameObject(), "panelObj", "must be a child, not this object (it is hidden)");
}

void Option_Script::Update() {
    if (engine::InputSystem::Of(world()).KeyDown(engine::KeyCode::Escape)) OnKey_Func();
}

void Option_Script::Init_Func() {
    bool isBgmOn = true;
    bool isSfxOn = true;
    // Without loaded user data both switches start as on.
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get(); user && user->userData) {
        isBgmOn = user->common.GetBgm_Func();
        isSfxOn = user->common.GetSfx_Func();
    }
    toggleClassArr[0]->Init_Func(isBgmOn);
    toggleClassArr[1]->Init_Func(isSfxOn);
    panelObj->SetActive(false);
}

void Option_Script::Activate_Func() {
    if (IsOpen() || !IsPlaying()) return;
    if (LczLabel_Script* header = headerLabel.Get()) {
        header->lczKey = kTitleKey;
        header->Refresh_Func();
    }
    panelObj->SetActive(true);
    GameContext::Current().pauseGame();
}

void Option_Script::ActivateBreak_Func() {
    // Tested here as well as in Activate_Func, which does not tell whether it opened; without
    // this, a panel already open would get the break title.
    if (IsOpen() || !IsPlaying()) return;
    // Activate_Func writes the normal title, so the break title has to be set after it.
    Activate_Func();
    if (LczLabel_Script* header = headerLabel.Get()) {
        header->lczKey = kBreakTitleKey;
        header->Refresh_Func();
    }
}

void Option_Script::OnResume_Func() {
    if (!IsOpen()) return;
    panelObj->SetActive(false);
    // The first tutorial keeps the game still until its own end.
    if (tutorialClass && tutorialClass->IsOpen()) return;
    GameContext::Current().resumeGame();
}

void Option_Script::OnRestart_Func() {
    if (!IsOpen()) return;
    panelObj->SetActive(false);
    if (!IsPlaying()) return;
    // The pause is lifted before the damage, so the defeat does not begin in a game still held by
    // the panel.
    GameContext::Current().resumeGame();
    if (Player_Manager* player = Player_Manager::Instance.Get()) player->Damaged_Func();
}

void Option_Script::CallAni_Func(const std::string& _key) {
    if (_key == "Tutorial") {
        if (tutorialClass) tutorialClass->CallBtn_Func("Start");
    } else if (_key == "Activation") {
        Activate_Func();
    } else if (_key == "Restart") {
        OnRestart_Func();
    } else if (_key == "Resume") {
        OnResume_Func();
    }
}

bool Option_Script::MuteKey_Func() {
    // With music on and effects off, the first press turns music off and records {true, false}.
    // The next press finds nothing on and turns back music alone, leaving effects off as the
    // player had them.
    bool anyOn = false;
    for (const auto& toggle : toggleClassArr) anyOn = anyOn || (toggle && toggle->IsOn());
    if (anyOn) {
        mutedByKey_.assign(toggleClassArr.size(), false);
        for (size_t i = 0; i < toggleClassArr.size(); ++i) {
            SoundToggle_Script* toggle = toggleClassArr[i].Get();
            if (!toggle || !toggle->IsOn()) continue;
            toggle->CallBtn_Func();
            mutedByKey_[i] = true;
        }
    } else {
        // No record means the switches were turned off by other means, so both are marked and this
        // press turns both on.
        if (mutedByKey_.size() != toggleClassArr.size()) mutedByKey_.assign(toggleClassArr.size(), true);
        for (size_t i = 0; i < toggleClassArr.size(); ++i) {
            SoundToggle_Script* toggle = toggleClassArr[i].Get();
            if (toggle && mutedByKey_[i]) toggle->CallBtn_Func();
        }
        // Dropped once used, so a later press does not restore from an old record.
        mutedByKey_.clear();
    }
    if (Brindle::UI::UI_Toast_Manager* toast = Brindle::UI::UI_Toast_Manager::Instance.Get()) {
        toast->Activate_WithLcz_Func(anyOn ? "Sound_Muted" : "Sound_On", nullptr, false);
    }
    return anyOn;
}

void Option_Script::OnKey_Func() {
    if (tutorialClass && tutorialClass->IsOpen()) return;
    if (IsOpen()) {
        OnResume_Func();
    } else {
        Activate_Func();
    }
}
