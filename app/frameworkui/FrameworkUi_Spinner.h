#pragma once
// The framework UI scene's spinning overlay: it closes as soon as it is asked to.
#include "framework/loading/UI_Loading_Trobber_Script.h"

namespace frameworkui {

class FrameworkUi_Spinner : public Brindle::Loading::UI_Loading_Trobber_Script {
    BRINDLE_COMPONENT(FrameworkUi_Spinner, Brindle::Loading::UI_Loading_Trobber_Script)
public:
    void Deactivate_Func(Callback _deactivateDoneDel) override {
        UI_Loading_Trobber_Script::Deactivate_Func(std::move(_deactivateDoneDel));
        DeactivateDone_Func(false);
    }
};

}  // namespace frameworkui
