#pragma once
// The 2D physics of a world: one Box2D world without gravity, 100 world units
// (canvas pixels) to the metre, stepped once per fixed step.
//
// Each object with an active Rigidbody2D or an active collider has one body.
// Before a step, a body whose object was moved by code (itself or through a
// parent) takes the object's world position and rotation, and colliders whose
// size, offset or object scale changed are reshaped in place (their overlaps
// go on). After the step, objects of moving bodies take their body's position,
// then the overlaps that began are reported with OnTriggerEnter2D to every
// component of both objects, never inside Box2D's callback.
//
// A collider sits on its object's layer (0-15); two layers whose collision is
// switched off make no pairs at all, so nothing is spent on overlaps that
// nobody hears. Every layer meets every layer at first.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"

class b2Body;
class b2World;
struct b2Filter;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct ColliderShape;
struct PhysicsBody;

class PhysicsWorld : public WorldSystem {
public:
    static constexpr float kPixelsPerMetre = 100;
    static constexpr int kLayers = 16;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(World& world) { return world.GetSystem<PhysicsWorld>(); }

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& c) override;

    // One step of `seconds`: bodies follow moved objects, Box2D steps, objects
    // follow moving bodies, then begun overlaps are reported.
    void Step(float seconds);

    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    int StepCount() const { return stepCount_; }
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    // Whether colliders on layers a and b meet; a change applies to the
    // colliders already in the world at once (layers outside 0-15: ignored).
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Called by the components as they enter and leave the world.
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddRigidbody(Rigidbody2D& rb);
    void RemoveRigidbody(Rigidbody2D& rb);
    void ApplyVelocity(Rigidbody2D& rb);

private:
    class ContactListener;
    friend class ContactListener;
    struct Contacts;  // touching pairs and begun overlaps to report

    PhysicsBody& BodyFor(SceneObject& object);
    void ReleaseIfUnused(PhysicsBody& body);
    void BuildFixtures(Collider2D& c, PhysicsBody& body);
    void Refilter(PhysicsBody& body);
    b2Filter FilterFor(const PhysicsBody& body) const;
    void WarnIfNoLayer(const PhysicsBody& body) const;
    void Reshape(Collider2D& c, const ColliderShape* shapes, int count);
    void SyncIn(PhysicsBody& body);
    void SyncOut(PhysicsBody& body);
    void Dispatch();
    void Begin(Collider2D* a, Collider2D* b);
    void End(Collider2D* a, Collider2D* b);

    World& world_;
    std::unique_ptr<b2World> b2world_;
    b2Body* hub_ = nullptr;  // the body every body is tied to (see the constructor)
    std::unique_ptr<ContactListener> listener_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::unordered_map<const SceneObject*, PhysicsBody*> byObject_;
    std::unique_ptr<Contacts> contacts_;
    std::array<uint16_t, kLayers> masks_;  // per layer, the layers it meets
    int stepCount_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
