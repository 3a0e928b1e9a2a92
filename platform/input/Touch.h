#pragma once
// Touches: one finger (or the mouse) on the screen during a frame, and the raw
// pointer actions that make them (from SDL, a script or code).
#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int index = 0;          // place in this frame's touch list
    int fingerId = 0;       // stable while the finger is down; -1 for the mouse
    Vector2 position;       // canvas pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    Vector2 pressPosition;  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
};

// A finger going down, moving, lifting or being cancelled, in canvas pixels.
struct PointerAction {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int finger = 0;
    Vector2 position;
    bool hasPosition = true;  // an up or cancel without one lifts where the finger is
};

}  // namespace engine
