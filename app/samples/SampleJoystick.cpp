/*
 * Turns the stick's drag vector into a tilt that moves the target sprite, and prints that tilt
 * with the stick's angle. Target and label are each optional.
 */
#include "SampleJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/runtime/Format.h"

namespace samples {

void SampleJoystick::OnDragging_Func(engine::Vector2 _vector) {
    const float r = GetRadius();
    // A drag as long as the radius gives a tilt of length 1; a zero radius gives no tilt instead
    // of a division by zero.
    const engine::Vector2 tilt = r > 0 ? _vector / r : engine::Vector2{};
    if (engine::Transform* t = target.Get()) {
        engine::Vector3 p = t->Position();
        // At full tilt to the right, speed 600 and a 0.02 s frame, x grows by 12 before clamping.
        p.x = std::clamp(p.x + tilt.x * speed * engine::Time::DeltaTime(), area.XMin(), area.XMax());
        p.y = std::clamp(p.y + tilt.y * speed * engine::Time::DeltaTime(), area.YMin(), area.YMax());
        t->SetPosition(p);
    }
    if (engine::Text* l = label.Get()) {
        l->SetText(engine::Format::Composite("방향 Direction ({0:0.00}, {1:0.00})   각도 Angle {2:0}°", tilt.x, tilt.y,
                                             GetJoystickAngle_Func()));
    }
}

BRINDLE_REGISTER(SampleJoystick)

}  // namespace samples
