/*
 * Converts between canvas pixels and world units for an orthographic view, and picks the main
 * camera. Both conversions share the scale from UnitsPerPixel and read only the transform's
 * position, so the camera's rotation has no effect on them. ScreenPointToRay and WorldView build
 * on ScreenToWorldPoint.
 */
#include "platform/ui/Camera.h"

#include "platform/core/EnabledComponents.h"
#include "platform/ui/Canvas.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // Zero would make UnitsPerPixel 0, which WorldToScreenPoint divides by. NaN fails this
    // comparison too.
    if (size > 0) orthographicSize_ = size;
}

float Camera::Aspect() const { return Canvas::kReferenceWidth / Canvas::kReferenceHeight; }

// One screen pixel is this many world units.
static float UnitsPerPixel(const Camera& c) { return c.OrthographicSize() * 2 / Canvas::kReferenceHeight; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 cam = transform()->Position();
    // Size 270 gives 270 * 2 / 1080 = 0.5, so pixel x 1160, which is 200 right of the centre,
    // lands 100 units right of the camera.
    float k = UnitsPerPixel(*this);
    return {cam.x + (screen.x - Canvas::kReferenceWidth / 2) * k, cam.y + (screen.y - Canvas::kReferenceHeight / 2) * k,
            cam.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 cam = transform()->Position();
    float k = UnitsPerPixel(*this);
    return {(world.x - cam.x) / k + Canvas::kReferenceWidth / 2, (world.y - cam.y) / k + Canvas::kReferenceHeight / 2,
            world.z - cam.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, {0, 0, 1}};
}

Rect Camera::WorldView() const {
    Vector3 a = ScreenToWorldPoint({0, 0, 0});
    Vector3 b = ScreenToWorldPoint({Canvas::kReferenceWidth, Canvas::kReferenceHeight, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Camera* Camera::Main(World& world) {
    const std::vector<Camera*>& live = EnabledComponents<Camera>::Of(world);
    for (Camera* c : live) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return live.empty() ? nullptr : live.front();
}

Camera* Camera::Main() {
    World* w = World::TryCurrent();
    return w ? Main(*w) : nullptr;
}

BRINDLE_REGISTER(Camera)

}  // namespace engine
