/*
 * Keeps a velocity and hands it to the physics world that owns the body, while position is read
 * from and written to the transform.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

BRINDLE_REGISTER(Rigidbody2D)

Vector2 Rigidbody2D::Velocity() const { return bodyType == BodyType::Static ? Vector2{} : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    // Stored before the call because ApplyVelocity is given only this component; without a body
    // the value just stays here.
    velocity_ = v;
    if (body_) body_->owner->ApplyVelocity(*this);
}

Vector2 Rigidbody2D::Position() const { return transform()->Position().XY(); }

void Rigidbody2D::SetPosition(Vector2 p) {
    Vector3 now = transform()->Position();
    transform()->SetPosition({p.x, p.y, now.z});
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Of(world()).AddRigidbody(*this); }

void Rigidbody2D::OnDisable() {
    if (body_) body_->owner->RemoveRigidbody(*this);
}

}  // namespace engine
