/*
 * Answers game code's touch, pointer and key queries by asking the current world's InputSystem on
 * each call, so nothing is cached here.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/input/InputSystem.h"

namespace engine {

const std::vector<Touch>& Input::Touches() { return InputSystem::Of(World::Current()).Touches(); }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " (" +
                                std::to_string(touches.size()) + " touches this frame)");
    }
    return touches[static_cast<size_t>(index)];
}

Input::Pointer Input::PrimaryPointer() {
    Pointer p;
    const Touch* t = InputSystem::Of(World::Current()).PrimaryTouch();
    // Without a primary touch the flags all stay false.
    if (!t) return p;
    p.position = t->position;
    p.pressedThisFrame = t->phase == TouchPhase::Began;
    p.releasedThisFrame = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    // Holds for the phases between press and lift, such as Moved and Stationary, so at most one of
    // the three flags is set.
    p.held = !p.pressedThisFrame && !p.releasedThisFrame;
    return p;
}

bool Input::GetKeyDown(KeyCode key) { return InputSystem::Of(World::Current()).KeyDown(key); }

}  // namespace engine
