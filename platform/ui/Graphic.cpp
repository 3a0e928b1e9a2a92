#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Rect Graphic::WorldRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect{};
}

Canvas* Graphic::GetCanvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

bool Graphic::Raycast(Vector2 p) const {
    Rect r = WorldRect();
    // A rect under a negative scale has a negative extent; normalise it.
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r.Contains(p);
}

BRINDLE_REGISTER(Graphic)

}  // namespace engine
