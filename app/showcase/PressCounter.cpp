/*
 * Adds the given amount to the count, updates the label if one is set, and punches the object's
 * scale either way.
 */
#include "PressCounter.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace showcase {

using namespace engine;

void PressCounter::Press_Func(int amount) {
    presses += amount;
    if (Text* t = label.Get()) {
        t->text = "눌림 Pressed × " + std::to_string(presses);
        t->SetColor(pressedColor);
    }
    Tweens::PunchScale(transform(), {0.15f, 0.15f, 0}, 0.4f, 6, 0.8f);
}

BRINDLE_REGISTER(PressCounter)

}  // namespace showcase
