#pragma once
// Where a world position shows on the screen-space canvas: through the main
// camera, or unchanged without one (the default camera shows the world 1:1).
// Floating texts and coins are canvas graphics placed at world positions.
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

class CanvasPoint {
public:
    static engine::Vector2 FromWorld(engine::Vector2 world);
    // A canvas object's position as it is; any other object's through the camera.
    static engine::Vector2 Of(const engine::Transform& transform);
};
