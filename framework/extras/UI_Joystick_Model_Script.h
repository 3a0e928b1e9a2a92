#pragma once
// The on-screen joystick's state and arithmetic, a panel: the base the stick
// returns to, the radius it may move within, the stick's offset scaled by the
// drag distance and its angle (clockwise from straight up, up being 360).
// A controller feeds it pointer positions, the view moves the images, and a
// subclass reads the stick in OnDragging_Func.
#include "framework/time/SequenceData.h"
#include "framework/ui/UI_Script.h"

namespace Brindle::FrameWork::Extras {

class UI_Joystick_View_Script;

class UI_Joystick_Model_Script : public UI::UI_Script {
    BRINDLE_COMPONENT(UI_Joystick_Model_Script, UI::UI_Script)
public:
    engine::Ref<UI_Joystick_View_Script> viewClass;
    bool isAlwaysShow = false;
    bool isStaticPos = false;
    float radius = 0;  // 0 or less: half the view's base height

    UI_Joystick_Model_Script() { isRewind = true; }
    ~UI_Joystick_Model_Script() override = 0;

    void Init_Func(int _layer) override;
    void ActivateDone_Func() override;
    bool IsAlwaysShow_Func() override { return isAlwaysShow; }

    virtual void OnDragBegin_Func(engine::Vector2 _inputPos);
    void OnDrag_Func(engine::Vector2 _inputPos);
    void OnDrag_Func(engine::Vector2 _inputPos, engine::Vector2& _joyDir);
    virtual void OnDragEnd_Func();

    engine::Vector2 GetStickInitPos() const { return stickInitPos; }
    engine::Vector2 GetStickPos() const;
    float GetRadius() const { return radius; }
    bool IsDragging() const { return dragCorData.IsActivate(); }
    engine::Vector2 GetJoystickVector_Func() const { return GetInputPosVector_Func(GetStickPos()); }
    float GetJoystickAngle_Func() const { return GetInputPosAngle_Func(GetStickPos()); }
    engine::Vector2 GetInputPosNormalizedVector_Func(engine::Vector2 _inputPos) const;
    engine::Vector2 GetInputPosVector_Func(engine::Vector2 _inputPos) const;
    float GetInputPosAngle_Func(engine::Vector2 _inputPos) const;

    bool IsControlable_Func() const { return (isControlable && isActive) || !isAlwaysShow; }
    void SetControlable_Func(bool _isControlable) { isControlable = _isControlable; }
    void SetInitStickPos_Func(engine::Vector2 _pos) { stickInitPos = _pos; }

    template <class V>
    void Reflect(V& v) {
        v.Field("viewClass", viewClass);
        v.Field("isAlwaysShow", isAlwaysShow);
        v.Field("isStaticPos", isStaticPos);
        v.Field("radius", radius);
    }

protected:
    // Every frame of a drag, with the stick's offset vector.
    virtual void OnDragging_Func(engine::Vector2) {}

private:
    engine::Vector2 stickInitPos;
    bool isControlable = true;
    SequenceData dragCorData;

    engine::Sequence Drag_Cor();
};

}  // namespace Brindle::FrameWork::Extras

// The view, complete for the reflection of the field above.
#include "framework/extras/UI_Joystick_View_Script.h"
