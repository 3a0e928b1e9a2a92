/*
 * Turns collider settings into outlines and enters or leaves the physics world on enable and
 * disable. PhysicsWorld calls Shapes on entry and before each step, so edited sizes need no
 * notification.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

BRINDLE_REGISTER(CircleCollider2D)
BRINDLE_REGISTER(CapsuleCollider2D)

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (body_) return body_->rigidbody;
    return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return body_ && other.body_ && body_->owner->IsTouching(*this, other);
}

void Collider2D::OnEnable() { PhysicsWorld::Of(world()).AddCollider(*this); }

void Collider2D::OnDisable() {
    // A destroyed world has already cleared body_, so this must not look the world up again.
    if (body_) body_->owner->RemoveCollider(*this);
}

int CircleCollider2D::Shapes(Vector2 scale, ColliderShape out[kMaxShapes]) const {
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    out[0].kind = ColliderShape::Kind::Circle;
    // The offset keeps the scale's sign and mirrors with the object; the radius takes magnitudes.
    out[0].center = Vector2::Scale(offset, scale);
    out[0].radius = std::fabs(radius) * std::max(sx, sy);
    return 1;
}

int CapsuleCollider2D::Shapes(Vector2 scale, ColliderShape out[kMaxShapes]) const {
    Vector2 center = Vector2::Scale(offset, scale);
    float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    bool vertical = direction != CapsuleDirection2D::Horizontal;
    float along = vertical ? h : w;
    float across = vertical ? w : h;
    float r = std::min(along, across) / 2;
    // Size 50x100, vertical, unscaled: r = 25, straight = 25. At 100x50, r = 25 and straight = 0,
    // leaving a circle.
    float straight = along / 2 - r;  // half the length between the caps' centres
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    out[0].kind = ColliderShape::Kind::Circle;
    out[0].center = center + axis * straight;
    out[0].radius = r;
    out[1].kind = ColliderShape::Kind::Circle;
    out[1].center = center - axis * straight;
    out[1].radius = r;
    out[2].kind = ColliderShape::Kind::Box;
    out[2].center = center;
    out[2].halfSize = vertical ? Vector2{r, straight} : Vector2{straight, r};
    // Constant count and kinds, even when straight is 0, let Reshape resize fixtures without
    // restarting overlaps.
    return 3;
}

}  // namespace engine
