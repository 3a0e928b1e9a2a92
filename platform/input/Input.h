#pragma once
// The current touches of the running world, for game code:
//   for (int i = 0; i < Input::TouchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

class Input {
public:
    static int TouchCount();
    // Throws std::out_of_range naming the index and the count when there is no such touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // The primary pointer (the first finger down, or the mouse) in this frame.
    struct Pointer {
        bool pressedThisFrame = false;
        bool held = false;  // down, and not pressed or released in this frame
        bool releasedThisFrame = false;
        Vector2 position;
    };
    static Pointer PrimaryPointer();

    // A key went down in this frame (from the keyboard, a script or a bot);
    // held keys do not repeat.
    static bool GetKeyDown(KeyCode key);
};

}  // namespace engine
