/*
 * Sits between the joystick model and the scene: the model calls it to show, place and hide the
 * stick, and reads the stick's position back from it. It keeps no drag state of its own.
 */
#pragma once
// The joystick's view: shows and hides the stick group and moves the stick.
#include <string_view>

#include "framework/extras/PropertyAdapter_Joystick_View.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Extras {

// Forward declarations let the headers refer to each other; the full types follow at the end.
class UI_Joystick_Model_Script;
class UI_Joystick_Controller_Script;

class UI_Joystick_View_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Joystick_View_Script, engine::Component)
public:
    static constexpr std::string_view StickGroupStr = "StickGroup";

    // The model sets this link in its own Init_Func, just before it initializes the view.
    engine::Ref<UI_Joystick_Model_Script> modelClass;
    engine::Ref<UI_Joystick_Controller_Script> controlClass;
    engine::Ref<PropertyAdapter_Joystick_View> propertyAdapterClass;

    virtual void Init_Func();
    virtual void Activate_Func();
    virtual void OnDragBegin_Func(engine::Vector2 _inputPos);
    // The position arrives already limited to the radius; no further limit is applied here.
    void OnDrag_Func(engine::Vector2 _stickPos);
    void OnDragEnd_Func(engine::Vector2 _initPos);
    virtual void Deactivate_Func(bool _isInit);
    float GetRadius() const;
    engine::Vector2 GetStickPos() const;

    // These three return null when the adapter is unset, so test the result before using it.
    engine::SceneObject* stickGroupObj() const;
    engine::RectTransform* stickRtrf() const;
    engine::RectTransform* bgRtrf() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("modelClass", modelClass);
        v.Field("controlClass", controlClass);
        v.Field("propertyAdapterClass", propertyAdapterClass);
    }
};

}  // namespace Brindle::FrameWork::Extras

// The model and controller, complete for the reflection of the fields above.
#include "framework/extras/UI_Joystick_Controller_Script.h"
#include "framework/extras/UI_Joystick_Model_Script.h"
