/*
 * Gives bodies a velocity and a type, steps the simulation and checks where their scene objects
 * stand afterwards. Motion goes from the Rigidbody2D through a physics step into the object's
 * transform, and code that writes the transform between steps feeds the other way. Some tests
 * advance whole frames through the loop, which runs fixed steps of 0.02 s as time passes, while
 * others ask for a number of steps directly. The last tests build the same objects from JSON
 * written to a temporary file.
 */
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A scene file of this process (another user's or checkout's run must not
// share it), removed when the test ends.
struct SceneFile {
    std::filesystem::path path;
    // The process id goes in front, so the path still ends in the given name and a test can search
    // an error message for it.
    SceneFile(const std::string& name, const std::string& text)
        : path(std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name)) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone loads it.
        std::ofstream(path) << text;
        // Append mode opens the file without truncating it, so this check leaves the text intact.
        // ADD_FAILURE is used because FAIL contains a return that a constructor does not allow.
        if (!std::ofstream(path, std::ios::app)) ADD_FAILURE() << "cannot write " << path;
    }
    ~SceneFile() { std::filesystem::remove(path); }
    std::string str() const { return path.string(); }
};

struct VelocityCase {
    const char* name;
    Rigidbody2D::BodyType type;
    bool rect;  // a UI object (RectTransform) under a parent
    Vector2 velocity;
    // World position: start plus velocity times one second, so (100, 200) with (-300, 50) gives
    // (-200, 250). A static body stays at its start.
    Vector2 after1s;  // 50 steps of 0.02 s
};

class MovesByVelocity : public PhysicsFixture, public ::testing::WithParamInterface<VelocityCase> {};

TEST_P(MovesByVelocity, ObjectTakesItsBodysPosition) {
    const VelocityCase& c = GetParam();
    SceneObject* parent = world.CreateObject("Canvas", nullptr, c.rect);
    // Far from the origin on purpose: in the RectTransform case, mixing up local and world
    // positions would put the mover off by (960, 540).
    parent->transform()->SetPosition({960, 540, 0});
    SceneObject* o = world.CreateObject("Mover", c.rect ? parent->transform() : nullptr, c.rect);
    o->transform()->SetPosition({100, 200, 5});
    o->AddComponent<CircleCollider2D>();
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = c.type;
    rb->SetVelocity(c.velocity);
    loop.StepSeconds(1);
    // The expected positions hold for exactly 50 steps, so a wrong count stops the test here.
    ASSERT_EQ(Physics().StepCount(), 50);
    Vector3 p = o->transform()->Position();
    EXPECT_NEAR(p.x, c.after1s.x, 1e-2);
    EXPECT_NEAR(p.y, c.after1s.y, 1e-2);
    EXPECT_FLOAT_EQ(p.z, 5) << "z is the object's own";
    EXPECT_EQ(rb->Position(), p.XY());
}

// The last argument turns the row's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, MovesByVelocity,
    ::testing::Values(VelocityCase{"Dynamic", Rigidbody2D::BodyType::Dynamic, false, {-300, 50}, {-200, 250}},
                      VelocityCase{"Kinematic", Rigidbody2D::BodyType::Kinematic, false, {5, 0}, {105, 200}},
                      VelocityCase{"Static", Rigidbody2D::BodyType::Static, false, {500, 500}, {100, 200}},
                      VelocityCase{"RectUnderCanvas", Rigidbody2D::BodyType::Dynamic, true, {-100, 0}, {0, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bodies are solved together: each must still move exactly as it does alone,
// also after another body left the world.
TEST(PhysicsCrowd, EachBodyMovesExactlyAsItDoesAlone) {
    struct Mover {
        Vector2 at, velocity;
        Rigidbody2D::BodyType type;
    };
    const Mover movers[] = {
        {{0, 0}, {-380, 0}, Rigidbody2D::BodyType::Dynamic},
        {{10, 5}, {123.25f, -47.5f}, Rigidbody2D::BodyType::Kinematic},
        {{-200, 300}, {0, 0}, Rigidbody2D::BodyType::Dynamic},
        {{400, -20}, {-999.5f, 333.3f}, Rigidbody2D::BodyType::Dynamic},
        {{5, 5}, {50, 50}, Rigidbody2D::BodyType::Static},
    };
    constexpr int kSteps = 40;
    // The fixture is abstract until TestBody is defined. The empty override lets each run build
    // its own, with a fresh world, as a local variable.
    struct Run : PhysicsFixture {
        void TestBody() override {}
    };
    // Positions come back in the order of the indices asked for, so together[i] and alone[0] below
    // are the same mover.
    auto run = [&](std::initializer_list<size_t> which, bool withLeaver) {
        Run f;
        f.Circle("Still", {0, 0}, 60);  // overlaps some of them
        SceneObject* leaver = withLeaver ? f.Shot("Leaver", {20, 0}, 30, {200, 0}) : nullptr;
        std::vector<SceneObject*> made;
        for (size_t i : which) {
            const Mover& m = movers[i];
            SceneObject* o = f.Circle("M" + std::to_string(i), m.at, 25);
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->bodyType = m.type;
            rb->SetVelocity(m.velocity);
            made.push_back(o);
        }
        f.StepPhysics(kSteps / 2);
        // The leaver goes halfway, after 20 steps, so the other bodies are stepped both with it
        // and after its removal.
        if (leaver) f.world.Destroy(leaver);
        f.StepPhysics(kSteps / 2);
        std::vector<Vector3> out;
        for (SceneObject* o : made) out.push_back(o->transform()->Position());
        return out;
    };
    std::vector<Vector3> together = run({0, 1, 2, 3, 4}, true);
    for (size_t i = 0; i < std::size(movers); ++i) {
        std::vector<Vector3> alone = run({i}, false);
        // Exact equality, without a tolerance: even a tiny push from a contact or a rounding
        // difference that depends on the other bodies must fail.
        EXPECT_EQ(together[i], alone[0]) << "mover " << i;
    }
    // Without this, a world that never stepped would pass, since both runs would return the
    // starting positions. Mover 0 should be near x = -304 after 0.8 s.
    EXPECT_NE(together[0], (Vector3{0, 0, 0})) << "the movers moved";
}

TEST_F(PhysicsFixture, VelocitySetWhileInactiveAppliesOnActivation) {
    SceneObject* o = world.CreateObject("Orb");
    // Switched off before the body is added, so the velocity is set while nothing is simulated and
    // has to be kept until activation.
    o->SetActive(false);
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetVelocity({100, 0});
    EXPECT_FALSE(rb->IsSimulated());
    loop.StepSeconds(1);
    EXPECT_EQ(o->transform()->Position().x, 0);
    o->SetActive(true);
    loop.StepSeconds(1);
    EXPECT_NEAR(o->transform()->Position().x, 100, 1e-2);
    EXPECT_EQ(rb->Velocity(), (Vector2{100, 0}));
}

TEST_F(PhysicsFixture, BodyTypeChangedByCodeTakesEffectAtTheNextStep) {
    SceneObject* o = Shot("Stone", {0, 0}, 10, {100, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    StepPhysics(10);  // 0.2 s
    // A plain field write with no call to the world, so the step itself has to pick up the change.
    rb->bodyType = Rigidbody2D::BodyType::Static;
    StepPhysics(10);
    // 10 steps at 100 per second make 20, and the 10 static steps add nothing.
    EXPECT_NEAR(o->transform()->Position().x, 20, 1e-3);
    rb->bodyType = Rigidbody2D::BodyType::Dynamic;  // the velocity it was given comes back
    StepPhysics(10);
    EXPECT_NEAR(o->transform()->Position().x, 40, 1e-3);
}

TEST_F(PhysicsFixture, MovingBodyFollowsADragBetweenSteps) {
    // The flight of an orb: code sets the position every frame while the body
    // also has a velocity; each step starts from where the code put it.
    SceneObject* o = Shot("Orb", {0, 0}, 10, {-100, 0});
    for (int frame = 1; frame <= 30; ++frame) {
        o->transform()->SetPosition({10.0f * static_cast<float>(frame), 0, 0});
        loop.Step();
    }
    // The last frame (30) ran one step from x = 300, moving 2 to the left.
    EXPECT_NEAR(o->transform()->Position().x, 298, 1e-3);
}

TEST_F(PhysicsFixture, SecondRigidbodyOnAnObjectIsRefusedWithAWarning) {
    // The capture has to exist before the second body is added, as that is when the warning is
    // logged.
    LogCapture capture;
    Log::SetQuiet(true);
    SceneObject* o = world.CreateObject("Twice");
    o->AddComponent<Rigidbody2D>()->SetVelocity({100, 0});
    auto* second = o->AddComponent<Rigidbody2D>();
    Log::SetQuiet(false);
    EXPECT_FALSE(second->IsSimulated());
    EXPECT_TRUE(capture.Contains("Rigidbody2D on 'Twice'"));
    EXPECT_EQ(Physics().BodyCount(), 1);
}

TEST_F(PhysicsFixture, SceneFileBuildsCollidersAndBodies) {
    SceneFile file("physics-scene.json", R"({"objects": [
        {"id": 1, "name": "Hero", "tag": "Character", "transform": {"localPosition": [0, 0, 0]},
         "components": [{"type": "CapsuleCollider2D", "size": [40, 120], "direction": 0, "offset": [0, 10]},
                        {"type": "Rigidbody2D", "bodyType": 1}]},
        {"id": 2, "name": "Orb", "transform": {"localPosition": [0, 60, 0]},
         "components": [{"type": "CircleCollider2D", "radius": 15}]}]})");
    world.LoadSceneNow(file.str());
    SceneObject* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* cap = hero->GetComponent<CapsuleCollider2D>();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->size, (Vector2{40, 120}));
    EXPECT_EQ(hero->GetComponent<Rigidbody2D>()->bodyType, Rigidbody2D::BodyType::Kinematic);
    // The file lists the collider before the body, and the two must be linked all the same.
    EXPECT_EQ(cap->AttachedRigidbody(), hero->GetComponent<Rigidbody2D>());
    StepPhysics(1);
    // The capsule is centred at y = 10 and 120 tall, so it reaches up to 70, while the orb's lower
    // edge is at 60 - 15 = 45.
    EXPECT_TRUE(cap->IsTouching(*world.Find("Orb")->GetComponent<Collider2D>()));
}

TEST_F(PhysicsFixture, SceneFileWithAMisspelledColliderFieldNamesIt) {
    SceneFile file("bad-physics-scene.json", R"({"objects": [{"id": 1, "name": "Orb",
        "components": [{"type": "CircleCollider2D", "radious": 15}]}]})");
    try {
        world.LoadSceneNow(file.str());
        // FAIL returns from the test, so the checks after the try block run only when the load has
        // thrown.
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("bad-physics-scene.json"), std::string::npos) << m;
        EXPECT_NE(m.find("radious"), std::string::npos) << m;
        EXPECT_NE(m.find("CircleCollider2D"), std::string::npos) << m;
    }
    EXPECT_EQ(Physics().BodyCount(), 0) << "a failed load leaves no body behind";
}

}  // namespace
}  // namespace physics_test
