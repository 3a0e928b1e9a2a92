/*
 * Moves its object between two points on an eased loop driven by accumulated frame time.
 */
#include "FrameworkUi_Mover.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Mathf.h"

namespace frameworkui {

void FrameworkUi_Mover::Update() {
    // A zero period would make fmod and the division yield NaN.
    if (period <= 0) return;
    time_ += engine::Time::DeltaTime();
    // 0 -> 1 -> 0 over one period, eased at both ends.
    float phase = std::fmod(time_, period) / period;
    // With a period of 2, time 0.5 gives phase 0.25 and t 0.5, the midpoint; time 1 gives t 1, at
    // the far end.
    float t = 0.5f - 0.5f * std::cos(phase * 2 * engine::Mathf::PI);
    transform()->SetPosition(from + (to - from) * t);
}

BRINDLE_REGISTER(FrameworkUi_Mover)

}  // namespace frameworkui
