#pragma once
// A 2D physics body on an object: moves it by its velocity at each physics step.
// Velocities and positions are in world units (canvas pixels) per second.
#include "platform/core/SceneObject.h"

namespace engine {

struct PhysicsBody;

class Rigidbody2D : public Component {
    BRINDLE_COMPONENT(Rigidbody2D, Component)
public:
    // Only triggers are simulated, so dynamic and kinematic bodies behave the
    // same: they move by their velocity. A static body never moves.
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

    BodyType bodyType = BodyType::Dynamic;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    // The object's world position (the body follows it at the next step).
    Vector2 Position() const;
    void SetPosition(Vector2 p);
    // In the physics world (enabled on an active object).
    bool IsSimulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("bodyType", bodyType);
    }

private:
    friend class PhysicsWorld;
    Vector2 velocity_{};
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
