#pragma once
// The small spinning overlay: opening also plays its default clip from the start.
#include "framework/loading/UI_Loading_Script.h"

namespace Brindle::Loading {

class UI_Loading_Trobber_Script : public UI_Loading_Script {
    BRINDLE_COMPONENT(UI_Loading_Trobber_Script, UI_Loading_Script)
public:
    void Activate_Func(Callback _activateDoneDel) override;
};

}  // namespace Brindle::Loading
