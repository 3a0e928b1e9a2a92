#pragma once
// Trigger colliders: circles and capsules. Every collider is a sensor; when two
// begin to overlap, every component of both objects hears OnTriggerEnter2D after
// the physics step. Sizes are in world units (canvas pixels) and scale with the
// object's transform. Switching a collider off (disabling it or deactivating its
// object) takes it out of the physics world; switching it on again begins new
// overlaps with whatever it then covers.
#include <cstdint>
#include <vector>

#include "platform/core/SceneObject.h"

class b2Fixture;

namespace engine {

class Collider2D;
struct PhysicsBody;
class Rigidbody2D;

// One piece of a collider's outline, in the body's frame (world units, scaled).
struct ColliderShape {
    enum class Kind : uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0;  // circle
    Vector2 halfSize;  // box
    bool operator==(const ColliderShape&) const = default;
};

// A collider that another one overlaps, with the number of their fixture pairs touching.
struct ColliderTouch {
    Collider2D* other;
    int fixturePairs;
};

class Collider2D : public Component {
    BRINDLE_COMPONENT(Collider2D, Component)
public:
    static constexpr int kMaxShapes = 3;

    Vector2 offset;

    bool IsTrigger() const { return true; }
    // In the physics world (enabled on an active object).
    bool IsSimulated() const { return body_ != nullptr; }
    // The body of the object's Rigidbody2D, if it has one.
    Rigidbody2D* AttachedRigidbody() const;
    // The two colliders overlap now (as of the last physics step).
    bool IsTouching(const Collider2D& other) const;

    // The outline for an object scaled by `scale`; returns the number of shapes.
    virtual int Shapes(Vector2 scale, ColliderShape out[kMaxShapes]) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("offset", offset);
    }

private:
    friend class PhysicsWorld;
    PhysicsBody* body_ = nullptr;
    b2Fixture* fixtures_[kMaxShapes] = {};
    ColliderShape applied_[kMaxShapes];
    int fixtureCount_ = 0;
    uint32_t generation_ = 0;              // counts entries into the physics world
    std::vector<ColliderTouch> touching_;  // the colliders it overlaps
};

class CircleCollider2D : public Collider2D {
    BRINDLE_COMPONENT(CircleCollider2D, Collider2D)
public:
    float radius = 50;

    // The radius scales with the larger of the object's x and y scales.
    int Shapes(Vector2 scale, ColliderShape out[kMaxShapes]) const override;

    template <class V>
    void Reflect(V& v) {
        v.Field("radius", radius);
    }
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
    BRINDLE_COMPONENT(CapsuleCollider2D, Collider2D)
public:
    // Width and height of the capsule's bounding box; the caps' diameter is the
    // smaller of the two (a capsule never leaves its box).
    Vector2 size{50, 100};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    int Shapes(Vector2 scale, ColliderShape out[kMaxShapes]) const override;

    template <class V>
    void Reflect(V& v) {
        v.Field("size", size);
        v.Field("direction", direction);
    }
};

}  // namespace engine
