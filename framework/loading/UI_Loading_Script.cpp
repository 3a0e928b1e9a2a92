/*
 * Keeps one pending callback for opening and one for closing; Activate_Func and Deactivate_Func
 * store them, and the matching Done method fires them.
 */
#include "framework/loading/UI_Loading_Script.h"

namespace Brindle::Loading {

void UI_Loading_Script::Init_Func() {
    if (isLastSibling) transform()->SetAsLastSibling();
    DeactivateDone_Func(true);
}

void UI_Loading_Script::Activate_Func(Callback _activateDoneDel) {
    if (groupObj) groupObj->SetActive(true);
    activateDoneDel = std::move(_activateDoneDel);
}

void UI_Loading_Script::ActivateDone_Func() {
    isActivate = true;
    if (activateDoneDel) {
        // Emptied before the call, so a callback that reopens the screen can store a new one.
        Callback done = std::move(activateDoneDel);
        activateDoneDel = nullptr;
        done();
    } else {
        // With nobody waiting for the opening, closing starts at once.
        Deactivate_Func(nullptr);
    }
}

void UI_Loading_Script::Deactivate_Func(Callback _deactivateDoneDel) {
    deactivateDoneDel = std::move(_deactivateDoneDel);
}

void UI_Loading_Script::DeactivateDone_Func(bool _isInit) {
    // Taken out before the fields are cleared; on init it is dropped uncalled.
    Callback done = std::move(deactivateDoneDel);
    isActivate = false;
    activateDoneDel = nullptr;
    deactivateDoneDel = nullptr;
    if (groupObj) groupObj->SetActive(false);
    if (!_isInit && done) done();
}

}  // namespace Brindle::Loading
