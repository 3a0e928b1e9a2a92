#include "platform/ui/PressTrigger.h"

#include "platform/core/World.h"

namespace engine {

void PressTrigger::OnPointerDown(PointerEventData&) {
    if (!interactable || !IsActiveAndEnabled()) return;
    pressed_ = true;
    // A handler may disable or destroy this trigger: the calls run from a copy.
    const std::vector<ButtonCall> calls = onPress;
    for (const ButtonCall& c : calls) World::Guard(this, "press handler", [&] { c.Invoke(); });
}

void PressTrigger::OnPointerUp(PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    if (!interactable || !IsActiveAndEnabled()) return;
    const std::vector<ButtonCall> calls = onRelease;
    for (const ButtonCall& c : calls) World::Guard(this, "release handler", [&] { c.Invoke(); });
}

BRINDLE_REGISTER(PressTrigger)

}  // namespace engine
