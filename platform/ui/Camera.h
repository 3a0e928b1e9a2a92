#pragma once
// An orthographic camera looking down -z at the world. Orthographic size is half
// the visible height in world units; the screen is the canvas (1920 x 1080 pixels,
// origin bottom-left). The default size 540 at (960, 540) shows the world 1:1 with
// the canvas.
#include "platform/core/SceneObject.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    BRINDLE_COMPONENT(Camera, Component)
public:
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    float OrthographicSize() const { return orthographicSize_; }
    // Sizes at or below zero are refused (kept as they were).
    void SetOrthographicSize(float size);
    float Aspect() const;

    // Screen (canvas pixel) <-> world. z of a screen point is kept as the distance
    // in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // The visible world rect.
    Rect WorldView() const;

    // The first live camera (enabled, on an active object) tagged "MainCamera",
    // else the first live camera, in creation order.
    static Camera* Main(World& world);
    static Camera* Main();

    template <class V>
    void Reflect(V& v) {
        v.Field("orthographicSize", orthographicSize_);
        v.Field("backgroundColor", backgroundColor);
    }

private:
    float orthographicSize_ = 540;
};

}  // namespace engine
