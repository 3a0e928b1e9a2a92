/*
 * Plays the animation at speed 1, then lets the base show the root and keep the callback.
 */
#include "framework/loading/UI_Loading_Trobber_Script.h"

#include "framework/util/Brindle_Library.h"

namespace Brindle::Loading {

void UI_Loading_Trobber_Script::Activate_Func(Callback _activateDoneDel) {
    Brindle_Library::Play_Func(anim.Get(), false, false, 1);
    UI_Loading_Script::Activate_Func(std::move(_activateDoneDel));
}

}  // namespace Brindle::Loading
