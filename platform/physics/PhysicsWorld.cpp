#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Mathf.h"

namespace engine {
namespace {
constexpr float kToMetres = 1.0f / PhysicsWorld::kPixelsPerMetre;
constexpr float kDegToRad = Mathf::PI / 180.0f;
// Box2D needs some extent; a collider scaled to nothing keeps a speck.
constexpr float kMinExtentMetres = 1e-4f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2Vec2 ToMetres(Vector2 p) { return {p.x * kToMetres, p.y * kToMetres}; }

// Writes one shape, in metres, into a Box2D shape of the same kind.
void WriteShape(const ColliderShape& s, b2CircleShape& circle) {
    circle.m_p = ToMetres(s.center);
    circle.m_radius = std::max(s.radius * kToMetres, kMinExtentMetres);
}

void WriteShape(const ColliderShape& s, b2PolygonShape& box) {
    // Polygons carry a skin of b2_polygonRadius; take it off the box so the
    // outline is where the collider says.
    float hx = std::max(s.halfSize.x * kToMetres - b2_polygonRadius, kMinExtentMetres);
    float hy = std::max(s.halfSize.y * kToMetres - b2_polygonRadius, kMinExtentMetres);
    box.SetAsBox(hx, hy, ToMetres(s.center), 0);
}

// Destroy was called on the collider, its object or an ancestor (it goes at the end of the frame).
bool Going(const Collider2D& c) {
    if (c.DestroyPending()) return true;
    for (const Transform* t = c.transform(); t; t = t->Parent()) {
        if (t->gameObject()->DestroyPending()) return true;
    }
    return false;
}

bool ChainUnchanged(const PhysicsBody& b) {
    if (b.chainLength < 0) return false;
    const Transform* t = b.transform;
    for (int i = 0; i < b.chainLength; ++i, t = t->Parent()) {
        if (t != b.chain[static_cast<size_t>(i)] || t->MoveStamp() != b.stamps[static_cast<size_t>(i)]) return false;
    }
    return t == nullptr;
}

void RecordChain(PhysicsBody& b) {
    int n = 0;
    for (const Transform* t = b.transform; t; t = t->Parent(), ++n) {
        if (n == PhysicsBody::kMaxChain) {
            b.chainLength = -1;  // too deep to track: look every step
            return;
        }
        b.chain[static_cast<size_t>(n)] = t;
        b.stamps[static_cast<size_t>(n)] = t->MoveStamp();
    }
    b.chainLength = n;
}
}  // namespace

class PhysicsWorld::ContactListener : public b2ContactListener {
public:
    explicit ContactListener(PhysicsWorld& owner) : owner_(owner) {}
    // Only bookkeeping here: Box2D is mid-step, so nothing of the game runs.
    void BeginContact(b2Contact* c) override {
        owner_.Begin(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    }
    void EndContact(b2Contact* c) override { owner_.End(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB())); }

private:
    PhysicsWorld& owner_;
};

struct PhysicsWorld::Contacts {
    // A begun overlap to report after the step, if both colliders are still the same.
    struct Pending {
        Ref<Collider2D> a, b;
        uint32_t generationA, generationB;
    };
    std::vector<Pending> pending;
};

namespace {
std::vector<ColliderTouch>::iterator FindTouch(std::vector<ColliderTouch>& list, const Collider2D* other) {
    return std::find_if(list.begin(), list.end(), [other](const ColliderTouch& t) { return t.other == other; });
}

void DropTouch(std::vector<ColliderTouch>& list, const Collider2D* other) {
    auto it = FindTouch(list, other);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<ContactListener>(*this)),
      contacts_(std::make_unique<Contacts>()) {
    masks_.fill(0xFFFF);
    b2world_->SetContactListener(listener_.get());
    // Sleeping bodies stop updating their contacts, and a body moved by code
    // must be seen at once; sensors need no continuous collision.
    b2world_->SetAllowSleeping(false);
    b2world_->SetContinuousPhysics(false);
    // Sensors join no island, so Box2D would solve every body as an island of
    // its own, timing each one several times. Every body is tied to this one
    // by a friction joint whose force and torque are capped at zero, so its
    // impulse is always zero: all are solved as one island, each moving exactly
    // as alone.
    b2BodyDef hub;
    hub.type = b2_dynamicBody;
    hub.allowSleep = false;
    hub_ = b2world_->CreateBody(&hub);
}

PhysicsWorld::~PhysicsWorld() {
    b2world_->SetContactListener(nullptr);
    for (auto& b : bodies_) {
        if (b->rigidbody) b->rigidbody->body_ = nullptr;
        for (Collider2D* c : b->colliders) {
            c->body_ = nullptr;
            c->fixtureCount_ = 0;
            c->touching_.clear();
        }
    }
}

void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::PhysicsStep) Step(Time::FixedDeltaTime());
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
    if (auto* col = dynamic_cast<Collider2D*>(&c)) {
        RemoveCollider(*col);
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(&c)) {
        RemoveRigidbody(*rb);
    }
}

// --- bodies

PhysicsBody& PhysicsWorld::BodyFor(SceneObject& object) {
    if (auto it = byObject_.find(&object); it != byObject_.end()) return *it->second;
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& b = *owned;
    b.owner = this;
    b.object = &object;
    b.transform = object.transform();
    b.index = bodies_.size();
    b.position = b.transform->Position();
    b.angle = b.transform->EulerAngles().z;
    Vector3 scale = b.transform->LossyScale();
    b.scale = {scale.x, scale.y};
    b.layer = object.layer;
    WarnIfNoLayer(b);
    RecordChain(b);

    b2BodyDef def;
    // Dynamic even for kinematic and static bodies: Box2D reports no contacts
    // between two kinematic (or static) bodies, and every pair must report.
    def.type = b2_dynamicBody;
    def.position = ToMetres(b.position.XY());
    def.angle = b.angle * kDegToRad;
    def.fixedRotation = true;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = b2world_->CreateBody(&def);
    b2FrictionJointDef tie;
    tie.bodyA = hub_;
    tie.bodyB = b.body;
    tie.collideConnected = true;
    tie.maxForce = 0;
    tie.maxTorque = 0;
    b2world_->CreateJoint(&tie);  // goes with the body

    bodies_.push_back(std::move(owned));
    byObject_.emplace(&object, &b);
    return b;
}

void PhysicsWorld::ReleaseIfUnused(PhysicsBody& b) {
    if (b.rigidbody || !b.colliders.empty()) return;
    b2world_->DestroyBody(b.body);
    byObject_.erase(b.object);
    size_t i = b.index;
    if (i + 1 != bodies_.size()) {
        bodies_[i] = std::move(bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rb) {
    if (rb.body_) return;
    PhysicsBody& b = BodyFor(*rb.gameObject());
    if (b.rigidbody) {
        Log::Warning("Rigidbody2D on '" + rb.gameObject()->PathName() +
                     "': the object already has a Rigidbody2D; only the first one moves it");
        return;
    }
    b.rigidbody = &rb;
    rb.body_ = &b;
    ApplyVelocity(rb);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rb) {
    PhysicsBody* b = rb.body_;
    if (!b) return;
    rb.body_ = nullptr;
    b->rigidbody = nullptr;
    b->moving = false;
    b->body->SetLinearVelocity(b2Vec2(0, 0));
    ReleaseIfUnused(*b);
}

void PhysicsWorld::ApplyVelocity(Rigidbody2D& rb) {
    if (!rb.body_) return;
    Vector2 v = rb.bodyType == Rigidbody2D::BodyType::Static ? Vector2{} : rb.velocity_;
    rb.body_->body->SetLinearVelocity(ToMetres(v));
    rb.body_->moving = v != Vector2{};
    rb.body_->appliedType = static_cast<int>(rb.bodyType);
}

// --- colliders

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.body_) return;
    PhysicsBody& b = BodyFor(*c.gameObject());
    Vector3 scale = b.transform->LossyScale();
    b.scale = {scale.x, scale.y};
    b.colliders.push_back(&c);
    c.body_ = &b;
    ++c.generation_;
    BuildFixtures(c, b);
}

b2Filter PhysicsWorld::FilterFor(const PhysicsBody& b) const {
    b2Filter f;
    if (b.layer >= 0 && b.layer < kLayers) {
        f.categoryBits = static_cast<uint16_t>(1u << b.layer);
        f.maskBits = masks_[static_cast<size_t>(b.layer)];
    } else {
        f.categoryBits = 1;
        f.maskBits = masks_[0];
    }
    return f;
}

void PhysicsWorld::WarnIfNoLayer(const PhysicsBody& b) const {
    if (b.layer >= 0 && b.layer < kLayers) return;
    Log::Warning("'" + b.object->PathName() + "' is on layer " + std::to_string(b.layer) + "; physics layers are 0-" +
                 std::to_string(kLayers - 1) + ", so its colliders take layer 0's collisions");
}

void PhysicsWorld::BuildFixtures(Collider2D& c, PhysicsBody& b) {
    ColliderShape shapes[Collider2D::kMaxShapes];
    int n = std::clamp(c.Shapes(b.scale, shapes), 0, Collider2D::kMaxShapes);
    b2Filter filter = FilterFor(b);
    for (int i = 0; i < n; ++i) {
        b2FixtureDef fd;
        fd.isSensor = true;
        fd.density = 0;
        fd.filter = filter;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        b2CircleShape circle;
        b2PolygonShape box;
        if (shapes[i].kind == ColliderShape::Kind::Circle) {
            WriteShape(shapes[i], circle);
            fd.shape = &circle;
        } else {
            WriteShape(shapes[i], box);
            fd.shape = &box;
        }
        c.fixtures_[i] = b.body->CreateFixture(&fd);
        c.applied_[i] = shapes[i];
    }
    c.fixtureCount_ = n;
}

void PhysicsWorld::Refilter(PhysicsBody& b) {
    b2Filter filter = FilterFor(b);
    for (Collider2D* c : b.colliders) {
        for (int i = 0; i < c->fixtureCount_; ++i) c->fixtures_[i]->SetFilterData(filter);
    }
    // Box2D looks for the new pairs at the start of the next step only after a SetTransform.
    b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    auto set = [collide](uint16_t& mask, int layer) {
        mask = static_cast<uint16_t>(collide ? mask | (1u << layer) : mask & ~(1u << layer));
    };
    set(masks_[static_cast<size_t>(a)], b);
    set(masks_[static_cast<size_t>(b)], a);
    for (auto& body : bodies_) {
        int l = body->layer >= 0 && body->layer < kLayers ? body->layer : 0;
        if (l == a || l == b) Refilter(*body);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayers) a = 0;
    if (b < 0 || b >= kLayers) b = 0;
    return (masks_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    // Destroying a fixture ends its contacts (EndContact runs now).
    for (int i = 0; i < c.fixtureCount_; ++i) b->body->DestroyFixture(c.fixtures_[i]);
    c.fixtureCount_ = 0;
    c.body_ = nullptr;
    std::erase(b->colliders, &c);
    // The ended contacts took their pairs away; drop whatever is left all the same.
    for (const ColliderTouch& t : c.touching_) DropTouch(t.other->touching_, &c);
    c.touching_.clear();
    ReleaseIfUnused(*b);
}

void PhysicsWorld::Reshape(Collider2D& c, const ColliderShape* shapes, int count) {
    bool sameKinds = count == c.fixtureCount_;
    for (int i = 0; sameKinds && i < count; ++i) sameKinds = shapes[i].kind == c.applied_[i].kind;
    if (!sameKinds) {
        // A different outline: new fixtures (its overlaps begin again).
        PhysicsBody& b = *c.body_;
        for (int i = 0; i < c.fixtureCount_; ++i) b.body->DestroyFixture(c.fixtures_[i]);
        c.fixtureCount_ = 0;
        BuildFixtures(c, b);
        return;
    }
    // Same fixtures, new sizes: the contacts stay, so an overlap that goes on is not reported again.
    for (int i = 0; i < count; ++i) {
        b2Shape* s = c.fixtures_[i]->GetShape();
        if (shapes[i].kind == ColliderShape::Kind::Circle) {
            WriteShape(shapes[i], *static_cast<b2CircleShape*>(s));
        } else {
            WriteShape(shapes[i], *static_cast<b2PolygonShape*>(s));
        }
        c.applied_[i] = shapes[i];
    }
}

// --- the step

void PhysicsWorld::SyncIn(PhysicsBody& b) {
    if (b.rigidbody && static_cast<int>(b.rigidbody->bodyType) != b.appliedType) ApplyVelocity(*b.rigidbody);
    if (b.object->layer != b.layer) {
        b.layer = b.object->layer;
        WarnIfNoLayer(b);
        Refilter(b);
    }
    bool moved = false;
    if (!ChainUnchanged(b)) {
        Vector3 p = b.transform->Position();
        float angle = b.transform->EulerAngles().z;
        Vector3 scale = b.transform->LossyScale();
        moved = p.x != b.position.x || p.y != b.position.y || angle != b.angle;
        b.position = p;
        b.angle = angle;
        b.scale = {scale.x, scale.y};
        RecordChain(b);
    }
    bool reshaped = false;
    for (Collider2D* c : b.colliders) {
        ColliderShape shapes[Collider2D::kMaxShapes];
        int n = std::clamp(c->Shapes(b.scale, shapes), 0, Collider2D::kMaxShapes);
        bool same = n == c->fixtureCount_;
        for (int i = 0; same && i < n; ++i) same = shapes[i] == c->applied_[i];
        if (!same) {
            Reshape(*c, shapes, n);
            reshaped = true;
        }
    }
    // SetTransform also refreshes the fixtures' bounds after a reshape.
    if (moved || reshaped) b.body->SetTransform(ToMetres(b.position.XY()), b.angle * kDegToRad);
}

void PhysicsWorld::SyncOut(PhysicsBody& b) {
    if (!b.moving) return;
    b2Vec2 p = b.body->GetPosition();
    b.transform->SetPosition({p.x * kPixelsPerMetre, p.y * kPixelsPerMetre, b.position.z});
    // Remember what the object reads back, so only a later move by code teleports the body.
    b.position = b.transform->Position();
    // Only the object's own transform moved since SyncIn recorded the chain.
    if (b.chainLength > 0) {
        b.stamps[0] = b.transform->MoveStamp();
    } else {
        RecordChain(b);
    }
}

void PhysicsWorld::Step(float seconds) {
    if (stepping_) {
        Log::Error("PhysicsWorld::Step called from inside a physics step; ignored");
        return;
    }
    stepping_ = true;
    for (auto& b : bodies_) SyncIn(*b);
    b2world_->Step(seconds, 1, 1);
    for (auto& b : bodies_) SyncOut(*b);
    ++stepCount_;
    Dispatch();
    stepping_ = false;
}

void PhysicsWorld::Begin(Collider2D* a, Collider2D* b) {
    if (auto it = FindTouch(a->touching_, b); it != a->touching_.end()) {
        ++it->fixturePairs;
        ++FindTouch(b->touching_, a)->fixturePairs;
        return;
    }
    a->touching_.push_back({b, 1});
    b->touching_.push_back({a, 1});
    contacts_->pending.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->generation_, b->generation_});
}

void PhysicsWorld::End(Collider2D* a, Collider2D* b) {
    auto it = FindTouch(a->touching_, b);
    if (it == a->touching_.end()) return;
    --FindTouch(b->touching_, a)->fixturePairs;
    if (--it->fixturePairs > 0) return;
    DropTouch(a->touching_, b);
    DropTouch(b->touching_, a);
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const Collider2D& shorter = a.touching_.size() <= b.touching_.size() ? a : b;
    const Collider2D& other = &shorter == &a ? b : a;
    return std::any_of(shorter.touching_.begin(), shorter.touching_.end(),
                       [&other](const ColliderTouch& t) { return t.other == &other; });
}

void PhysicsWorld::Dispatch() {
    std::vector<Contacts::Pending> list;
    list.swap(contacts_->pending);
    for (const Contacts::Pending& p : list) {
        // Both still in the world and still in the stay that began this overlap
        // (one switched off and on again reports anew at the next step).
        auto valid = [&p] {
            Collider2D* a = p.a.Get();
            Collider2D* b = p.b.Get();
            return a && b && a->body_ && b->body_ && a->generation_ == p.generationA && b->generation_ == p.generationB;
        };
        auto deliver = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
            Collider2D* me = self.Get();
            if (!me) return;
            std::vector<Ref<Component>> receivers;
            for (auto& c : me->gameObject()->Components()) receivers.emplace_back(c.get());
            for (auto& r : receivers) {
                Component* c = r.Get();
                Collider2D* o = other.Get();
                if (!c || !o || c->DestroyPending()) continue;
                World::Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(o); });
            }
        };
        // An object being destroyed takes part in no further overlap (a shot
        // removed at its first hit hits nothing more). A pair that was in the
        // world at the step is heard by both sides, whatever the first side's
        // handlers do (switch a collider off, deactivate an object): which side
        // Box2D lists first must not decide whether the other hears it.
        if (!valid() || Going(*p.a) || Going(*p.b)) continue;
        deliver(p.a, p.b);
        deliver(p.b, p.a);
    }
}

}  // namespace engine
