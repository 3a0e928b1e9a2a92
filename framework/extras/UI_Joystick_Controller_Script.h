#pragma once
// Feeds pointer input into the joystick model. Two kinds: polling the primary
// pointer every frame, or the UI's pointer events on the controller's own rect.
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Extras {

class UI_Joystick_Model_Script;

enum class ControllerType { None = 0, InputSystem = 1, PointerHandler = 2 };

class UI_Joystick_Controller_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Joystick_Controller_Script, engine::Component)
public:
    engine::Ref<UI_Joystick_Model_Script> modelClass;

    ~UI_Joystick_Controller_Script() override = 0;

    virtual ControllerType GetControllerType() const = 0;
    virtual void Init_Func() { Deactivate_Func(true); }
    virtual void Activate_Func() {}
    virtual void Deactivate_Func(bool) {}

    template <class V>
    void Reflect(V& v) {
        v.Field("modelClass", modelClass);
    }
};

inline UI_Joystick_Controller_Script::~UI_Joystick_Controller_Script() = default;

// Every frame while enabled: a press of the primary pointer begins a drag, a
// held pointer drags, a release ends the drag.
class UI_Joystick_Controller_InputSystem_Script : public UI_Joystick_Controller_Script {
    BRINDLE_COMPONENT(UI_Joystick_Controller_InputSystem_Script, UI_Joystick_Controller_Script)
public:
    ControllerType GetControllerType() const override { return ControllerType::InputSystem; }
    void Update() override;
};

}  // namespace Brindle::FrameWork::Extras

// The model, complete for the reflection of the field above.
#include "framework/extras/UI_Joystick_Model_Script.h"
