/*
 * Gives each physics test its own world, frame loop and report log. Circle and Shot build objects
 * whose Recorder points at that log, stepping the loop makes the reports arrive in it, and Count
 * reads them back by their prefix. A Recorder added by hand starts with a null log, so it must be
 * given one before its first report.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Writes "Self<-Other@step" for every trigger report it hears.
class Recorder : public Component {
    BRINDLE_COMPONENT(Recorder, Component)
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override;
};

struct PhysicsFixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    std::vector<std::string> log;

    // The scale is set through a static call, not on this world, so a value left by another test
    // could carry over.
    PhysicsFixture() { Time::SetTimeScale(1); }
    PhysicsWorld& Physics() { return PhysicsWorld::Of(world); }

    SceneObject* Circle(const std::string& name, Vector2 at, float radius, Transform* parent = nullptr) {
        SceneObject* o = world.CreateObject(name, parent);
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<Recorder>()->log = &log;
        o->AddComponent<CircleCollider2D>()->radius = radius;
        return o;
    }
    // A shot: a circle with a body moving at `velocity`.
    SceneObject* Shot(const std::string& name, Vector2 at, float radius, Vector2 velocity) {
        SceneObject* o = Circle(name, at, radius);
        o->AddComponent<Rigidbody2D>()->SetVelocity(velocity);
        return o;
    }
    int Count(const std::string& self, const std::string& other) const {
        int n = 0;
        std::string prefix = self + "<-" + other + "@";
        // rfind from position 0 can match only at the start of the line. The closing @ keeps "B1"
        // from also counting "B10".
        for (auto& l : log) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    // Steps frames until the physics has stepped `steps` more times.
    void StepPhysics(int steps) {
        int until = Physics().StepCount() + steps;
        // A frame may pass without a physics step, so the frames have a limit of their own: 20 of
        // them for one step. At time scale 0 the loop ends there instead of hanging.
        for (int guard = 0; Physics().StepCount() < until && guard < 10 * steps + 10; ++guard) loop.Step();
    }
};

}  // namespace physics_test
