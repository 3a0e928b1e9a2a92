#pragma once
// Tracks the button that is pressed and not yet released.
#include "platform/core/Object.h"

namespace Brindle::UI {

class UI_BaseButton_Script;

class UI_BaseButton_Manager {
public:
    inline static engine::Ref<UI_BaseButton_Script> currentBaseBtn;

    static void OnPointerDown_Func(UI_BaseButton_Script* _btn);
    // Clears the pressed button when it is _btn.
    static void OnPointerUp_Func(UI_BaseButton_Script* _btn);
    // Releases the held button, if any, with a pointer-up of its own: it springs
    // back and stops repeating.
    static void OPointerCancle_Func();
};

}  // namespace Brindle::UI
