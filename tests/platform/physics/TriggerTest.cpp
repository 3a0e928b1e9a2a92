#include <functional>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {

void Recorder::OnTriggerEnter2D(Collider2D* other) {
    log->push_back(gameObject()->name + "<-" + other->gameObject()->name + "@" +
                   std::to_string(PhysicsWorld::Of(world()).StepCount()));
}
BRINDLE_REGISTER(Recorder)

namespace {

TEST_F(PhysicsFixture, MovingShotMeetsStandingCharacterOnce) {
    SceneObject* hero = Circle("Hero", {400, 300}, 50);
    hero->tag = "Character";
    Shot("Shot", {0, 300}, 10, {600, 0});
    loop.StepSeconds(0.3);
    EXPECT_TRUE(log.empty()) << "met before reaching the hero";
    loop.StepSeconds(2);  // through the hero and far beyond
    EXPECT_EQ(Count("Hero", "Shot"), 1);
    EXPECT_EQ(Count("Shot", "Hero"), 1);
    // The shot's edge passes the hero's (x = 350) when the shot stands at 348,
    // after 29 steps; the step that starts there reports it.
    EXPECT_EQ(log.front().substr(log.front().find('@')), "@30");
}

TEST_F(PhysicsFixture, OverlapThatGoesOnReportsOnce) {
    Circle("A", {100, 100}, 50);
    Circle("B", {150, 100}, 50);
    loop.StepSeconds(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A<-B@1", "B<-A@1"}));
    EXPECT_TRUE(world.Find("A")->GetComponent<Collider2D>()->IsTouching(*world.Find("B")->GetComponent<Collider2D>()));
}

TEST_F(PhysicsFixture, EveryComponentOfBothObjectsHearsTheOtherCollider) {
    SceneObject* a = Circle("A", {0, 0}, 50);
    a->AddComponent<Recorder>()->log = &log;
    Circle("B", {10, 0}, 5);
    StepPhysics(1);
    EXPECT_EQ(Count("A", "B"), 2);
    EXPECT_EQ(Count("B", "A"), 1);
}

// Ways to take a collider out of the world and bring it back.
struct SwitchCase {
    const char* name;
    std::function<void(SceneObject& shot, bool on)> toggle;
};

class SwitchOffAndOn : public PhysicsFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffAndOn, ReportsAgainOverTheCharacter) {
    SceneObject* hero = Circle("Hero", {0, 0}, 50);
    SceneObject* holder = world.CreateObject("Holder");
    SceneObject* beam = Circle("Beam", {20, 0}, 30, holder->transform());
    StepPhysics(5);
    ASSERT_EQ(Count("Hero", "Beam"), 1);

    // Off for a few steps, then on again: a new overlap.
    GetParam().toggle(*beam, false);
    StepPhysics(3);
    EXPECT_EQ(Count("Hero", "Beam"), 1) << "reported while off";
    GetParam().toggle(*beam, true);
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Beam"), 2);
    EXPECT_EQ(Count("Beam", "Hero"), 2);

    // Off and on again between two steps also begins anew, once.
    GetParam().toggle(*beam, false);
    GetParam().toggle(*beam, true);
    StepPhysics(4);
    EXPECT_EQ(Count("Hero", "Beam"), 3);
    EXPECT_TRUE(hero->GetComponent<Collider2D>()->IsTouching(*beam->GetComponent<Collider2D>()));
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchOffAndOn,
                         ::testing::Values(SwitchCase{"ComponentEnabled",
                                                      [](SceneObject& o, bool on) {
                                                          o.GetComponent<Collider2D>()->SetEnabled(on);
                                                      }},
                                           SwitchCase{"ObjectActive", [](SceneObject& o, bool on) { o.SetActive(on); }},
                                           SwitchCase{"ParentActive",
                                                      [](SceneObject& o, bool on) {
                                                          o.transform()->Parent()->gameObject()->SetActive(on);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switches the other collider off and on again when it hears it.
class Toggler : public Component {
    BRINDLE_COMPONENT(Toggler, Component)
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

// Switches the other object off when it hears it.
class Killer : public Component {
    BRINDLE_COMPONENT(Killer, Component)
public:
    void OnTriggerEnter2D(Collider2D* other) override { other->gameObject()->SetActive(false); }
};

// Removes its own object at the first report (a shot that is not pass-through).
class RemoveOnHit : public Component {
    BRINDLE_COMPONENT(RemoveOnHit, Component)
public:
    void OnTriggerEnter2D(Collider2D*) override { world().Destroy(gameObject()); }
};

TEST_F(PhysicsFixture, ObjectDestroyedByAReportHearsAndGivesNoMore) {
    // The shot reaches two enemies in the same step; it is removed at the
    // first hit, so only one enemy hears it.
    Circle("Enemy1", {100, 0}, 30);
    Circle("Enemy2", {100, 20}, 30);
    SceneObject* shot = Circle("Shot", {100, 10}, 5);
    shot->AddComponent<RemoveOnHit>();
    StepPhysics(1);
    EXPECT_EQ(Count("Enemy1", "Shot") + Count("Enemy2", "Shot"), 1);
    EXPECT_EQ(Count("Shot", "Enemy1") + Count("Shot", "Enemy2"), 1);
    EXPECT_EQ(Count("Enemy1", "Enemy2") + Count("Enemy2", "Enemy1"), 2) << "others still report";
    StepPhysics(3);
    EXPECT_EQ(Count("Enemy1", "Shot") + Count("Enemy2", "Shot"), 1);
}

TEST_F(PhysicsFixture, AStayRestartedByAHandlerIsHeardByBothSidesAndBeginsAnew) {
    // Whichever side hears first restarts the other's stay; the pair was in the
    // world at the step, so the other side hears it too, and the new stay
    // reports at the next step.
    SceneObject* a = Circle("A", {0, 0}, 50);
    SceneObject* b = Circle("B", {10, 0}, 10);
    a->AddComponent<Toggler>();
    b->AddComponent<Toggler>();
    StepPhysics(1);
    EXPECT_EQ(Count("A", "B"), 1);
    EXPECT_EQ(Count("B", "A"), 1);
    StepPhysics(1);
    EXPECT_EQ(Count("A", "B") + Count("B", "A"), 4);
}

TEST_F(PhysicsFixture, HandlerThatDeactivatesTheOtherObjectDoesNotTakeItsReport) {
    SceneObject* a = Circle("A", {0, 0}, 50);
    SceneObject* b = Circle("B", {10, 0}, 50);
    a->AddComponent<Killer>();
    b->AddComponent<Killer>();
    StepPhysics(3);
    // Both were in the world at the step: both heard, and each switched the other off.
    EXPECT_EQ(Count("A", "B"), 1);
    EXPECT_EQ(Count("B", "A"), 1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

// Switches its own collider off when it hears anything (a stone that stops at its first hit).
class StopsAtFirstHit : public Component {
    BRINDLE_COMPONENT(StopsAtFirstHit, Component)
public:
    void OnTriggerEnter2D(Collider2D*) override { gameObject()->GetComponent<Collider2D>()->SetEnabled(false); }
};

// Both orders of the pair: the side that switches itself off may be told
// first or second; the other side hears the contact either way.
TEST_F(PhysicsFixture, ASideThatSwitchesItselfOffStillLetsTheOtherHear) {
    std::vector<std::string> toldFirst;
    for (bool stoneFirst : {true, false}) {
        log.clear();
        World other;
        FrameLoop otherLoop{other};
        auto circle = [&](const std::string& name, Vector2 at, float radius) {
            SceneObject* o = other.CreateObject(name);
            o->transform()->SetPosition({at.x, at.y, 0});
            o->AddComponent<Recorder>()->log = &log;
            o->AddComponent<CircleCollider2D>()->radius = radius;
            return o;
        };
        // The creation order decides which side Box2D reports first.
        SceneObject* stone = nullptr;
        if (stoneFirst) {
            stone = circle("Stone", {0, 0}, 20);
            circle("Hero", {10, 0}, 20);
        } else {
            circle("Hero", {10, 0}, 20);
            stone = circle("Stone", {0, 0}, 20);
        }
        stone->AddComponent<StopsAtFirstHit>();
        PhysicsWorld::Of(other).Step(1.0f / 50.0f);
        EXPECT_EQ(Count("Hero", "Stone"), 1) << (stoneFirst ? "stone made first" : "hero made first");
        EXPECT_EQ(Count("Stone", "Hero"), 1) << (stoneFirst ? "stone made first" : "hero made first");
        if (!log.empty()) toldFirst.push_back(log.front().substr(0, log.front().find('<')));
    }
    ASSERT_EQ(toldFirst.size(), 2u);
    EXPECT_NE(toldFirst[0], toldFirst[1]) << "both orders of the pair were tried";
}

TEST_F(PhysicsFixture, DestroyedObjectLeavesTheWorldAtTheEndOfTheFrame) {
    SceneObject* a = Circle("A", {0, 0}, 50);
    StepPhysics(2);
    int bodies = Physics().BodyCount();
    world.Destroy(a);
    loop.Step();
    EXPECT_EQ(Physics().BodyCount(), bodies - 1);
    Circle("B", {0, 0}, 50);
    StepPhysics(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsFixture, NoStepAtTimeScaleZero) {
    Circle("Hero", {0, 0}, 50);
    SceneObject* shot = Shot("Shot", {-200, 0}, 10, {1000, 0});
    Time::SetTimeScale(0);
    loop.StepSeconds(1);
    EXPECT_EQ(Physics().StepCount(), 0);
    EXPECT_EQ(shot->transform()->Position().x, -200);
    // Moved by code onto the hero while paused: still nothing until steps resume.
    shot->transform()->SetPosition({0, 0, 0});
    loop.StepSeconds(1);
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    loop.StepFrames(2);  // the first fixed step falls in the second frame
    EXPECT_EQ(Physics().StepCount(), 1);
    EXPECT_EQ(Count("Hero", "Shot"), 1);
}

// Ways of moving an object by code; the next step must see it at its new place.
struct MoveCase {
    const char* name;
    std::function<void(SceneObject& probe, Vector2 to)> move;
};

class MovedByCode : public PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedByCode, NextStepSeesTheNewPlace) {
    Circle("Hero", {500, 500}, 40);
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* probe = Circle("Probe", {0, 0}, 10, parent->transform());
    StepPhysics(3);
    ASSERT_TRUE(log.empty());
    GetParam().move(*probe, {500, 500});
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Probe"), 1);
    // And away again: no more reports, and back: a new one.
    GetParam().move(*probe, {0, 0});
    StepPhysics(1);
    EXPECT_FALSE(world.Find("Hero")->GetComponent<Collider2D>()->IsTouching(*probe->GetComponent<Collider2D>()));
    GetParam().move(*probe, {500, 500});
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Probe"), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedByCode,
                         ::testing::Values(MoveCase{"WorldPosition",
                                                    [](SceneObject& o, Vector2 to) {
                                                        o.transform()->SetPosition({to.x, to.y, 0});
                                                    }},
                                           MoveCase{"Parent",
                                                    [](SceneObject& o, Vector2 to) {
                                                        o.transform()->Parent()->SetPosition({to.x, to.y, 0});
                                                    }},
                                           MoveCase{"Rigidbody",
                                                    [](SceneObject& o, Vector2 to) {
                                                        auto* rb = o.GetComponent<Rigidbody2D>();
                                                        if (!rb) rb = o.AddComponent<Rigidbody2D>();
                                                        rb->SetPosition(to);
                                                    }},
                                           MoveCase{"Reparent",
                                                    [](SceneObject& o, Vector2 to) {
                                                        // Under a parent that stands at the target, local position zero.
                                                        World& w = o.world();
                                                        std::string name =
                                                            "At" + std::to_string(static_cast<int>(to.x));
                                                        SceneObject* p = w.Find(name);
                                                        if (!p) {
                                                            p = w.CreateObject(name);
                                                            p->transform()->SetPosition({to.x, to.y, 0});
                                                        }
                                                        o.transform()->SetParent(p->transform(), false);
                                                        o.transform()->SetLocalPosition({0, 0, 0});
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, BodiesWithoutRigidbodyAndOfEveryTypeReportToEachOther) {
    using T = Rigidbody2D::BodyType;
    const T types[] = {T::Dynamic, T::Kinematic, T::Static};
    int n = 0;
    for (T ta : types) {
        for (T tb : types) {
            std::string a = "A" + std::to_string(n), b = "B" + std::to_string(n);
            float x = 1000.0f * static_cast<float>(n++);
            Circle(a, {x, 0}, 30)->AddComponent<Rigidbody2D>()->bodyType = ta;
            Circle(b, {x + 10, 0}, 30)->AddComponent<Rigidbody2D>()->bodyType = tb;
        }
    }
    Circle("Plain1", {-1000, 0}, 30);
    Circle("Plain2", {-990, 0}, 30);
    StepPhysics(1);
    for (int i = 0; i < n; ++i) {
        std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
        EXPECT_EQ(Count(a, b), 1) << "pair " << i;
        EXPECT_EQ(Count(b, a), 1) << "pair " << i;
    }
    EXPECT_EQ(Count("Plain1", "Plain2"), 1);
    EXPECT_EQ(log.size(), static_cast<size_t>(2 * n + 2)) << "a pair across the test reported";
}

TEST_F(PhysicsFixture, GrowingColliderMeetsAndKeepsItsOverlap) {
    Circle("Hero", {0, 0}, 50);
    SceneObject* orb = Circle("Orb", {80, 0}, 40);
    orb->transform()->SetLocalScale({0, 0, 1});
    StepPhysics(2);
    ASSERT_TRUE(log.empty());
    // A pop-up tween: the scale grows step by step; the overlap begins once,
    // when the radius passes 30 (scale 0.8), and goes on while it grows.
    for (int i = 1; i <= 10; ++i) {
        float s = 0.1f * static_cast<float>(i);
        orb->transform()->SetLocalScale({s, s, 1});
        StepPhysics(1);
    }
    EXPECT_EQ(Count("Hero", "Orb"), 1);
    // Shrinking out of reach and growing back begins a new overlap.
    orb->transform()->SetLocalScale({0.1f, 0.1f, 1});
    StepPhysics(1);
    orb->transform()->SetLocalScale({1, 1, 1});
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Orb"), 2);
}

TEST_F(PhysicsFixture, RadiusAndOffsetChangedByCodeApplyAtTheNextStep) {
    Circle("Hero", {0, 0}, 50);
    SceneObject* probe = Circle("Probe", {200, 0}, 10);
    StepPhysics(1);
    auto* col = probe->GetComponent<CircleCollider2D>();
    col->radius = 160;  // reaches x = 40 < 50
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Probe"), 1);
    col->radius = 155;  // reaches x = 45: still overlapping, no new report
    StepPhysics(2);
    EXPECT_EQ(Count("Hero", "Probe"), 1);
    col->radius = 10;
    col->offset = {-190, 0};  // the circle now sits at x = 10
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Probe"), 1) << "the same stay: the outline moved but never left the hero";
}

struct CapsuleCase {
    const char* name;
    CapsuleDirection2D direction;
    Vector2 size;
    Vector2 scale;
    Vector2 probe;  // a circle of radius 5
    bool touches;
    float parentRotation = 0;  // degrees about z, of a parent at the capsule's place
};

class CapsuleOutline : public PhysicsFixture, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleOutline, MeetsWhatItsShapeCovers) {
    const CapsuleCase& c = GetParam();
    SceneObject* holder = world.CreateObject("Holder");
    holder->transform()->SetPosition({1000, 1000, 0});
    holder->transform()->SetLocalEulerAngles({0, 0, c.parentRotation});
    SceneObject* hero = world.CreateObject("Hero", holder->transform());
    hero->transform()->SetLocalPosition({0, 0, 0});
    hero->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
    hero->AddComponent<Recorder>()->log = &log;
    auto* cap = hero->AddComponent<CapsuleCollider2D>();
    cap->size = c.size;
    cap->direction = c.direction;
    Circle("Probe", {1000 + c.probe.x, 1000 + c.probe.y}, 5);
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Probe"), c.touches ? 1 : 0);
}

using D = CapsuleDirection2D;
INSTANTIATE_TEST_SUITE_P(Cases, CapsuleOutline,
                         ::testing::Values(
                             // Vertical 50 x 200: caps of radius 25 centred at y = +-75.
                             CapsuleCase{"VerticalTop", D::Vertical, {50, 200}, {1, 1}, {0, 102}, true},
                             CapsuleCase{"VerticalAboveTop", D::Vertical, {50, 200}, {1, 1}, {0, 108}, false},
                             CapsuleCase{"VerticalSide", D::Vertical, {50, 200}, {1, 1}, {28, 0}, true},
                             CapsuleCase{"VerticalBesideSide", D::Vertical, {50, 200}, {1, 1}, {33, 0}, false},
                             // The box's corner is rounded away.
                             CapsuleCase{"VerticalCorner", D::Vertical, {50, 200}, {1, 1}, {24, 99}, false},
                             CapsuleCase{"HorizontalEnd", D::Horizontal, {200, 50}, {1, 1}, {102, 0}, true},
                             CapsuleCase{"HorizontalBeyondEnd", D::Horizontal, {200, 50}, {1, 1}, {108, 0}, false},
                             CapsuleCase{"ScaledUp", D::Vertical, {50, 200}, {2, 2}, {0, 200}, true},
                             CapsuleCase{"ScaledUpBeyond", D::Vertical, {50, 200}, {2, 2}, {0, 210}, false},
                             // Wider than tall yet vertical: a circle of the smaller size.
                             CapsuleCase{"SquatIsACircle", D::Vertical, {200, 50}, {1, 1}, {0, 28}, true},
                             CapsuleCase{"SquatSideOutside", D::Vertical, {200, 50}, {1, 1}, {40, 0}, false},
                             // Turned a quarter by its parent, a vertical capsule lies along x.
                             CapsuleCase{"TurnedEnd", D::Vertical, {50, 200}, {1, 1}, {-102, 0}, true, 90},
                             CapsuleCase{"TurnedAboveTheMiddle", D::Vertical, {50, 200}, {1, 1}, {0, 50}, false, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, CopiesOfATemplateReportOnTheirOwn) {
    SceneObject* proto = Circle("Orb", {0, 0}, 20);
    proto->SetActive(false);
    Circle("Hero", {300, 0}, 50);
    SceneObject* a = world.Instantiate(*proto);
    SceneObject* b = world.Instantiate(*proto);
    a->name = b->name = "Orb";
    a->GetComponent<Recorder>()->log = &log;
    b->GetComponent<Recorder>()->log = &log;
    a->SetActive(true);
    b->SetActive(true);
    a->transform()->SetPosition({290, 0, 0});
    StepPhysics(2);
    EXPECT_EQ(Count("Hero", "Orb"), 1);
    b->transform()->SetPosition({310, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Orb"), 2);
    EXPECT_EQ(Count("Orb", "Orb"), 2) << "the two copies overlap each other as well";
}

}  // namespace
}  // namespace physics_test
