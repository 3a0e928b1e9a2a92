/*
 * Translates two sources of pointer input into the same begin, drag and end calls on the joystick
 * model. The polling controller checks the model's state first, while the event handlers forward
 * whatever reaches them.
 */
#include "framework/extras/UI_Joystick_Controller_PointerHandler_Script.h"
#include "framework/extras/UI_Joystick_Controller_Script.h"
#include "platform/input/Input.h"

namespace Brindle::FrameWork::Extras {

void UI_Joystick_Controller_InputSystem_Script::Update() {
    UI_Joystick_Model_Script* m = modelClass.Get();
    if (!m) return;
    // A stick that is not always shown skips this check, since the press itself is what opens its
    // panel.
    if (m->isAlwaysShow && (!m->IsControlable_Func() || !m->IsActivate())) return;
    const engine::Input::Pointer p = engine::Input::PrimaryPointer();
    // The press is tested before the hold, so one frame never both begins and moves a drag.
    if (p.pressedThisFrame) {
        m->OnDragBegin_Func(p.position);
    } else if (p.held) {
        m->OnDrag_Func(p.position);
    } else if (p.releasedThisFrame) {
        m->OnDragEnd_Func();
    }
}

void UI_Joystick_Controller_PointerHandler_Script::OnPointerDown(engine::PointerEventData& e) {
    if (UI_Joystick_Model_Script* m = modelClass.Get()) m->OnDragBegin_Func(e.position);
}

void UI_Joystick_Controller_PointerHandler_Script::OnDrag(engine::PointerEventData& e) {
    if (UI_Joystick_Model_Script* m = modelClass.Get()) m->OnDrag_Func(e.position);
}

void UI_Joystick_Controller_PointerHandler_Script::OnPointerUp(engine::PointerEventData&) {
    if (UI_Joystick_Model_Script* m = modelClass.Get()) m->OnDragEnd_Func();
}

BRINDLE_REGISTER(UI_Joystick_Controller_InputSystem_Script)
BRINDLE_REGISTER(UI_Joystick_Controller_PointerHandler_Script)

}  // namespace Brindle::FrameWork::Extras
