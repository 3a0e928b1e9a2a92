#pragma once
// The physics world's record of one object's body (internal to the physics module).
#include <array>
#include <vector>

#include "platform/core/SceneObject.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

struct PhysicsBody {
    static constexpr int kMaxChain = 8;

    PhysicsWorld* owner = nullptr;
    SceneObject* object = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider2D*> colliders;
    b2Body* body = nullptr;
    size_t index = 0;     // place in the world's body list
    bool moving = false;  // has a rigidbody with a velocity: objects follow it after steps
    int appliedType = 0;  // the rigidbody's body type when its velocity was applied
    int layer = 0;        // the object's layer its fixtures were filtered by

    // What the body last took from its object: the transforms from the object
    // up to its root with their move stamps (-1: not recorded, look again),
    // and the world position, rotation (degrees) and scale seen then.
    std::array<const Transform*, kMaxChain> chain{};
    std::array<uint32_t, kMaxChain> stamps{};
    int chainLength = -1;
    Vector3 position;
    float angle = 0;
    Vector2 scale{1, 1};
};

}  // namespace engine
