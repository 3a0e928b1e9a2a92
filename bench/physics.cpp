// A physics step with 1,000 sensor bodies, 500 of them moving, a few dozen
// overlapping at any time: our step (following moved objects, stepping Box2D,
// writing positions back, reporting) against a bare Box2D step of the same
// bodies. Our world ties every body to one hub body by a joint that never
// pulls (see PhysicsWorld), so the bare world is measured like for like with
// the same joints, and without them as Box2D would step them alone.
// Targets: our step <= 1 ms; over the bare step with the same joints <= 1.1x.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <chrono>
#include <random>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int kBodies = 1000;
constexpr int kMoving = 500;
constexpr float kField = 4000;  // pixels square
constexpr float kRadius = 10;
constexpr float kSpeed = 100;    // pixels per second
constexpr int kTurnEvery = 100;  // steps between reversals, so movers stay in the field
constexpr float kStep = 0.02f;

struct Layout {
    std::vector<Vector2> positions;
    std::vector<Vector2> velocities;  // zero for standing bodies
    Layout() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(0, kField), dir(-1, 1);
        for (int i = 0; i < kBodies; ++i) {
            positions.push_back({pos(rng), pos(rng)});
            velocities.push_back(i < kMoving ? Vector2{dir(rng), dir(rng)}.Normalized() * kSpeed : Vector2{});
        }
    }
};

class Counter : public Component {
    BRINDLE_COMPONENT(Counter, Component)
public:
    int* count = nullptr;
    void OnTriggerEnter2D(Collider2D*) override { ++*count; }
};

// Our world: objects with a circle collider, the movers with a Rigidbody2D.
struct Ours {
    World world;
    std::vector<Rigidbody2D*> movers;
    int begun = 0;
    int steps = 0;
    explicit Ours(const Layout& l) {
        for (int i = 0; i < kBodies; ++i) {
            // Built inactive and then activated, as a copy of a template is.
            SceneObject* o = world.CreateObject("Body");
            o->SetActive(false);
            o->transform()->SetPosition({l.positions[i].x, l.positions[i].y, 0});
            o->AddComponent<CircleCollider2D>()->radius = kRadius;
            o->AddComponent<Counter>()->count = &begun;
            if (i < kMoving) {
                auto* rb = o->AddComponent<Rigidbody2D>();
                rb->SetVelocity(l.velocities[i]);
                movers.push_back(rb);
            }
            o->SetActive(true);
        }
    }
    void Step() {
        if (++steps % kTurnEvery == 0) {
            for (Rigidbody2D* rb : movers) rb->SetVelocity(-rb->Velocity());
        }
        PhysicsWorld::Of(world).Step(kStep);
    }
};

class CountingListener : public b2ContactListener {
public:
    int begun = 0;
    void BeginContact(b2Contact*) override { ++begun; }
};

// The same bodies in a bare Box2D world, configured as ours is, with or
// without every body tied to a hub as ours are.
struct Bare {
    b2World world{b2Vec2(0, 0)};
    CountingListener listener;
    std::vector<b2Body*> movers;
    int steps = 0;
    Bare(const Layout& l, bool hubJoints) {
        world.SetContactListener(&listener);
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        b2Body* hub = nullptr;
        if (hubJoints) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            hub = world.CreateBody(&def);
        }
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(l.positions[i].x / 100, l.positions[i].y / 100);
            def.fixedRotation = true;
            def.gravityScale = 0;
            b2Body* b = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kRadius / 100;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            fd.density = 0;
            b->CreateFixture(&fd);
            if (hub) {
                b2FrictionJointDef tie;
                tie.bodyA = hub;
                tie.bodyB = b;
                tie.collideConnected = true;
                tie.maxForce = 0;
                tie.maxTorque = 0;
                world.CreateJoint(&tie);
            }
            if (i < kMoving) {
                b->SetLinearVelocity(b2Vec2(l.velocities[i].x / 100, l.velocities[i].y / 100));
                movers.push_back(b);
            }
        }
    }
    void Step() {
        if (++steps % kTurnEvery == 0) {
            for (b2Body* b : movers) b->SetLinearVelocity(-b->GetLinearVelocity());
        }
        world.Step(kStep, 1, 1);
    }
};

// This thread's processor time: the machine's other work left out.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int Overlaps(b2World& w) {
    int n = 0;
    for (b2Contact* c = w.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n;
}

void BM_OurStep(benchmark::State& state) {
    Layout layout;
    Ours ours(layout);
    for (auto _ : state) ours.Step();
    state.counters["begun/step"] =
        benchmark::Counter(static_cast<double>(ours.begun) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OurStep)->Unit(benchmark::kMicrosecond);

// Argument: 1 with the hub joints, 0 without.
void BM_BareBox2DStep(benchmark::State& state) {
    Layout layout;
    Bare bare(layout, state.range(0) != 0);
    for (auto _ : state) bare.Step();
    state.counters["begun/step"] = benchmark::Counter(bare.listener.begun, benchmark::Counter::kAvgIterations);
    state.counters["overlaps"] = Overlaps(bare.world);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond)->ArgName("hubJoints")->Arg(1)->Arg(0);

// Both worlds stepped in turn, the same number of steps; reports our time
// over the bare time, by processor time (target: at most 1.1 over the bare
// world with the same joints). Argument: the bare world's hub joints, 1 or 0.
void BM_OverheadRatio(benchmark::State& state) {
    Layout layout;
    Ours ours(layout);
    Bare bare(layout, state.range(0) != 0);
    double oursTime = 0, bareTime = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        ours.Step();
        double t1 = ThreadSeconds();
        bare.Step();
        double t2 = ThreadSeconds();
        oursTime += t1 - t0;
        bareTime += t2 - t1;
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursTime * 1e6 / n;
    state.counters["bare_us"] = bareTime * 1e6 / n;
    state.counters["ratio"] = bareTime > 0 ? oursTime / bareTime : 0;
}
BENCHMARK(BM_OverheadRatio)->Unit(benchmark::kMicrosecond)->ArgName("hubJoints")->Arg(1)->Arg(0)->MinTime(2);

}  // namespace

BRINDLE_REGISTER(Counter)

BENCHMARK_MAIN();
