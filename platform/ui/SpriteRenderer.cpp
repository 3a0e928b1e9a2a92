/*
 * Works out a sprite's box in world units from its pixel size and scale; a mirrored (negative)
 * scale still gives a positive size.
 */
#include "platform/ui/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite_ || !transform()) return {};
    Vector3 p = transform()->Position();
    Vector3 s = transform()->LossyScale();
    float w = static_cast<float>(sprite_->Width()) * std::abs(s.x);
    float h = static_cast<float>(sprite_->Height()) * std::abs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

BRINDLE_REGISTER(SpriteRenderer)

}  // namespace engine
