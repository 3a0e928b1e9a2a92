#pragma once
// The game's small loading overlay (the ads flow's "Simple" screen): a ring
// that spins on real time, so it also turns while the game is paused, and
// closes as soon as it is asked to.
#include "framework/loading/UI_Loading_Trobber_Script.h"

class UI_Loading_Spinner_Script : public Brindle::Loading::UI_Loading_Trobber_Script {
    BRINDLE_COMPONENT(UI_Loading_Spinner_Script, Brindle::Loading::UI_Loading_Trobber_Script)
public:
    void Deactivate_Func(Callback _deactivateDoneDel) override;
};
