#pragma once
// The game's toast manager: the scene's keys of the framework's own toasts,
// checked against the localization table when the scene loads.
#include "framework/ui/UI_KeyedToast_Manager.h"
#include "game/util/SceneCheck.h"

class UI_Toast_Manager : public Brindle::UI::UI_KeyedToast_Manager {
    BRINDLE_COMPONENT(UI_Toast_Manager, Brindle::UI::UI_KeyedToast_Manager)
public:
    // Both keys are in the localization table.
    void CheckSceneData_Func(SceneCheck& check);
};
