/*
 * Hands the callback to the base class first, then completes the closing in the same call.
 */
#include "game/presentation/UI_Loading_Spinner_Script.h"

void UI_Loading_Spinner_Script::Deactivate_Func(Callback _deactivateDoneDel) {
    UI_Loading_Trobber_Script::Deactivate_Func(std::move(_deactivateDoneDel));
    DeactivateDone_Func(false);
}

BRINDLE_REGISTER(UI_Loading_Spinner_Script)
