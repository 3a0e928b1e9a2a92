#pragma once
// The base of everything drawn on a canvas: a colour (alpha included), whether
// it catches the pointer, and the object's RectTransform for its rect.
#include "platform/core/SceneObject.h"

namespace engine {

class Canvas;

class Graphic : public Component {
    BRINDLE_COMPONENT(Graphic, Component)
public:
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    RectTransform* rectTransform() const;
    // The graphic's rect in world (canvas pixel) space; empty without a RectTransform.
    Rect WorldRect() const;
    // The nearest canvas above (or on) the object; null when it is not under one.
    Canvas* GetCanvas() const;
    // Whether a canvas point falls on this graphic for pointer events.
    virtual bool Raycast(Vector2 canvasPoint) const;

    template <class V>
    void Reflect(V& v) {
        v.Field("color", color_);
        v.Field("raycastTarget", raycastTarget);
    }

protected:
    Color color_ = Color::White();
};

}  // namespace engine
