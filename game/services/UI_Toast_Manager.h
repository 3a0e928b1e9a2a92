#pragma once
// The game's toast manager: the localization keys of the framework's own
// toasts (the held-button hint and the failed ad).
#include <string>

#include "framework/ui/UI_Toast_Manager.h"
#include "game/util/SceneCheck.h"

class UI_Toast_Manager : public Brindle::UI::UI_Toast_Manager {
    BRINDLE_COMPONENT(UI_Toast_Manager, Brindle::UI::UI_Toast_Manager)
public:
    std::string lczKey_BtnContinuousAlarm = "Toast_BtnContinuousAlarm";
    std::string lczKey_AdsFail = "Toast_AdsFail";

    std::string GetLczKey_BtnContinuousAlarm_Func() override { return lczKey_BtnContinuousAlarm; }
    std::string GetLczKey_AdsFail_Func() override { return lczKey_AdsFail; }

    template <class V>
    void Reflect(V& v) {
        v.Field("lczKey_BtnContinuousAlarm", lczKey_BtnContinuousAlarm);
        v.Field("lczKey_AdsFail", lczKey_AdsFail);
    }
    // Both keys are in the localization table.
    void CheckSceneData_Func(SceneCheck& check);
};
