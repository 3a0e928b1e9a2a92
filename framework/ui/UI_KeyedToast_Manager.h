#pragma once
// A toast manager whose keys for the framework's own toasts (the held-button
// hint and the failed ad) are set in the scene.
#include <string>

#include "framework/ui/UI_Toast_Manager.h"

namespace Brindle::UI {

class UI_KeyedToast_Manager : public UI_Toast_Manager {
    BRINDLE_COMPONENT(UI_KeyedToast_Manager, UI_Toast_Manager)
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
};

}  // namespace Brindle::UI
