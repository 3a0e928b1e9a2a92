/*
 * Turns pointer positions into a stick offset limited to the radius, measured from stickInitPos.
 * OnDragBegin_Func sets that base unless the position is static and starts Drag_Cor; OnDrag_Func
 * only moves the view's stick. Each frame Drag_Cor reads the stick's position back from the view
 * and hands the offset to OnDragging_Func, so without a view the offset stays zero. OnDragEnd_Func
 * stops the loop and returns the stick to the base.
 */
#include "framework/extras/UI_Joystick_Model_Script.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Mathf.h"
#include "platform/sequence/Sequence.h"

namespace Brindle::FrameWork::Extras {

UI_Joystick_Model_Script::~UI_Joystick_Model_Script() = default;

void UI_Joystick_Model_Script::Init_Func(int _layer) {
    if (_layer != 0) return;
    if (UI_Joystick_View_Script* view = viewClass.Get()) {
        view->modelClass = this;
        view->Init_Func();
    } else {
        engine::Log::Error("UI_Joystick_Model_Script on '" + gameObject()->name + "': viewClass is not set");
    }
    isControlable = true;
    // A radius above zero is kept; otherwise it comes from the view, and one still at zero pins
    // the stick to its base.
    if (radius <= 0) {
        if (UI_Joystick_View_Script* view = viewClass.Get()) radius = view->GetRadius();
        if (radius <= 0) {
            engine::Log::Warning("UI_Joystick_Model_Script on '" + gameObject()->name +
                                 "': no radius and no base to take one from; the stick cannot move");
        }
    }
    DeactivateDone_Func(true);
}

void UI_Joystick_Model_Script::ActivateDone_Func() {
    UI::UI_Script::ActivateDone_Func();
    if (isAlwaysShow) {
        if (UI_Joystick_View_Script* view = viewClass.Get()) view->Activate_Func();
    }
    // A static base is read from the view here, because OnDragBegin_Func leaves it alone.
    if (isStaticPos) stickInitPos = GetStickPos();
}

engine::Vector2 UI_Joystick_Model_Script::GetStickPos() const {
    UI_Joystick_View_Script* view = viewClass.Get();
    return view ? view->GetStickPos() : stickInitPos;
}

void UI_Joystick_Model_Script::OnDragBegin_Func(engine::Vector2 _inputPos) {
    UI_Joystick_View_Script* view = viewClass.Get();
    if (!isAlwaysShow) {
        Activate_Func();
        if (view) view->Activate_Func();
    }
    if (!isStaticPos) {
        stickInitPos = _inputPos;
        if (view) view->OnDragBegin_Func(_inputPos);
    }
    // StopAndStart replaces a drag still running, so two loops never report at once.
    dragCorData.StartSequence_Func(Drag_Cor(), SequenceStartType::StopAndStart);
}

engine::Sequence UI_Joystick_Model_Script::Drag_Cor() {
    while (true) {
        OnDragging_Func(GetJoystickVector_Func());
        co_await engine::Wait::NextFrame();
    }
}

void UI_Joystick_Model_Script::OnDrag_Func(engine::Vector2 _inputPos) {
    engine::Vector2 ignored;
    OnDrag_Func(_inputPos, ignored);
}

void UI_Joystick_Model_Script::OnDrag_Func(engine::Vector2 _inputPos, engine::Vector2& _joyDir) {
    const engine::Vector2 v = GetInputPosVector_Func(_inputPos);
    _joyDir = v;
    if (UI_Joystick_View_Script* view = viewClass.Get()) view->OnDrag_Func(stickInitPos + v);
}

void UI_Joystick_Model_Script::OnDragEnd_Func() {
    dragCorData.StopSequence_Func();
    UI_Joystick_View_Script* view = viewClass.Get();
    if (!view) return;
    view->OnDragEnd_Func(stickInitPos);
    if (!isAlwaysShow) view->Deactivate_Func(false);
}

engine::Vector2 UI_Joystick_Model_Script::GetInputPosNormalizedVector_Func(engine::Vector2 _inputPos) const {
    const engine::Vector2 d = _inputPos - stickInitPos;
    const float length = d.Magnitude();
    // Too short an offset has no usable direction; zero avoids dividing by almost nothing.
    return length > 1e-5f ? d / length : engine::Vector2{};
}

engine::Vector2 UI_Joystick_Model_Script::GetInputPosVector_Func(engine::Vector2 _inputPos) const {
    const float length = (_inputPos - stickInitPos).Magnitude();
    // With radius 50, an offset of (60, 80) has length 100 and direction (0.6, 0.8), giving (30,
    // 40).
    return GetInputPosNormalizedVector_Func(_inputPos) * std::min(length, radius);
}

float UI_Joystick_Model_Script::GetInputPosAngle_Func(engine::Vector2 _inputPos) const {
    float a =
        std::atan2(_inputPos.y - stickInitPos.y, _inputPos.x - stickInitPos.x) * 180.0f / engine::Mathf::PI - 90.0f;
    // Pointing right, atan2 gives 0, minus 90 is -90, wrapped to 270, and the result is 90.
    // Straight up gives 0 here and so returns 360, never 0.
    if (a < 0) a += 360.0f;
    return 360.0f - a;
}

}  // namespace Brindle::FrameWork::Extras
