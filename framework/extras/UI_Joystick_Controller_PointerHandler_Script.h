#pragma once
// The joystick controller on the UI's pointer events of its own rectangle
// (which needs a raycast target): down begins, drag moves, up ends.
#include "framework/extras/UI_Joystick_Controller_Script.h"
#include "platform/ui/PointerEvents.h"

namespace Brindle::FrameWork::Extras {

class UI_Joystick_Controller_PointerHandler_Script : public UI_Joystick_Controller_Script,
                                                     public engine::IPointerDownHandler,
                                                     public engine::IDragHandler,
                                                     public engine::IPointerUpHandler {
    BRINDLE_COMPONENT(UI_Joystick_Controller_PointerHandler_Script, UI_Joystick_Controller_Script)
public:
    ControllerType GetControllerType() const override { return ControllerType::PointerHandler; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace Brindle::FrameWork::Extras
