#pragma once
// Joystick sample: the stick steers a sprite; its direction and angle are printed.
#include "framework/extras/UI_Joystick_Model_Script.h"
#include "platform/ui/Text.h"

namespace samples {

class SampleJoystick : public Brindle::FrameWork::Extras::UI_Joystick_Model_Script {
    BRINDLE_COMPONENT(SampleJoystick, Brindle::FrameWork::Extras::UI_Joystick_Model_Script)
public:
    engine::Ref<engine::Transform> target;  // the steered sprite
    float speed = 600;                      // world units per second at full tilt
    engine::Ref<engine::Text> label;
    engine::Rect area{0, 0, 1920, 1080};  // the sprite stays inside

    template <class V>
    void Reflect(V& v) {
        v.Field("target", target);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("area", area);
    }

protected:
    void OnDragging_Func(engine::Vector2 _vector) override;
};

}  // namespace samples
