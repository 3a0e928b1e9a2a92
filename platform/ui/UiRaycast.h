#pragma once
// Finds the raycast-target graphics under a canvas point, topmost first (the
// reverse of the draw order: later canvases, later siblings and children first).
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

class UiRaycast {
public:
    // Active, enabled graphics with raycastTarget whose rect holds the point.
    static std::vector<Graphic*> RaycastAll(World& world, Vector2 canvasPoint);
    // The topmost, or null.
    static Graphic* Raycast(World& world, Vector2 canvasPoint);
    // Every active graphic of the canvases in draw order (what the renderer draws).
    static std::vector<Graphic*> GraphicsInDrawOrder(World& world);
};

}  // namespace engine
