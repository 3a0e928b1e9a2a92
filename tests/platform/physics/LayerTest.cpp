#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr int kHero = 8, kEnemy = 9, kOrb = 12;

struct LayerCase {
    const char* name;
    int layerA, layerB;
    std::vector<std::pair<int, int>> off;  // layer pairs switched off before the objects are made
    bool meet;
};

class LayerPairs : public PhysicsFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerPairs, OnlyLayersThatMeetReportAndTouch) {
    const LayerCase& c = GetParam();
    for (auto [a, b] : c.off) Physics().SetLayerCollision(a, b, false);
    SceneObject* a = Circle("A", {0, 0}, 50);
    SceneObject* b = Circle("B", {30, 0}, 50);
    a->layer = c.layerA;
    b->layer = c.layerB;
    a->SetActive(false);  // take the layers in as the colliders come back
    b->SetActive(false);
    a->SetActive(true);
    b->SetActive(true);
    StepPhysics(3);
    EXPECT_EQ(Count("A", "B"), c.meet ? 1 : 0);
    EXPECT_EQ(Count("B", "A"), c.meet ? 1 : 0);
    EXPECT_EQ(a->GetComponent<Collider2D>()->IsTouching(*b->GetComponent<Collider2D>()), c.meet);
    EXPECT_EQ(Physics().LayersCollide(c.layerA, c.layerB), c.meet);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerPairs,
    ::testing::Values(LayerCase{"EveryLayerMeetsEveryLayerAtFirst", kEnemy, kEnemy, {}, true},
                      LayerCase{"PairSwitchedOffMeetsNot", kEnemy, kEnemy, {{kEnemy, kEnemy}}, false},
                      LayerCase{"OffEitherWayRound", kHero, kOrb, {{kOrb, kHero}}, false},
                      LayerCase{"OtherPairsOfTheLayerStillMeet", kHero, kEnemy, {{kEnemy, kEnemy}}, true},
                      LayerCase{"DefaultLayerMeetsALayerWithPairsOff", 0, kEnemy, {{kEnemy, kEnemy}}, true},
                      LayerCase{"LayerOutOfRangeTakesLayerZeros", 40, kEnemy, {{0, kEnemy}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, LayerChangesApplyToCollidersAlreadyInTheWorld) {
    SceneObject* hero = Circle("Hero", {0, 0}, 50);
    SceneObject* enemy = Circle("Enemy", {30, 0}, 50);
    enemy->layer = kEnemy;
    StepPhysics(1);
    ASSERT_EQ(Count("Hero", "Enemy"), 1);
    auto* heroCol = hero->GetComponent<Collider2D>();
    auto* enemyCol = enemy->GetComponent<Collider2D>();
    // Switching the pair off while they overlap ends the overlap...
    Physics().SetLayerCollision(0, kEnemy, false);
    StepPhysics(2);
    EXPECT_FALSE(heroCol->IsTouching(*enemyCol));
    // ...and switching it on again begins a new one.
    Physics().SetLayerCollision(kEnemy, 0, true);
    StepPhysics(1);
    EXPECT_EQ(Count("Hero", "Enemy"), 2);
    // An object moved to another layer by code takes its pairs at the next step.
    Physics().SetLayerCollision(kHero, kEnemy, false);
    hero->layer = kHero;
    StepPhysics(1);
    EXPECT_FALSE(heroCol->IsTouching(*enemyCol));
    hero->layer = 0;
    StepPhysics(1);
    EXPECT_TRUE(heroCol->IsTouching(*enemyCol));
    EXPECT_EQ(Count("Hero", "Enemy"), 3);
}

TEST_F(PhysicsFixture, ALayerOutOfRangeIsNamedInAWarning) {
    std::vector<std::string> warnings;
    int token = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    SceneObject* o = world.CreateObject("Odd");
    o->layer = 16;
    o->AddComponent<CircleCollider2D>();
    Log::RemoveListener(token);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Odd' is on layer 16"), std::string::npos) << warnings[0];
}

// A collider's overlaps are its own: one partner leaving takes only its pair.
TEST_F(PhysicsFixture, PartnersKeepTheirOtherOverlapsWhenOneLeaves) {
    SceneObject* hub = Circle("Hub", {0, 0}, 50);
    std::vector<SceneObject*> around;
    for (int i = 0; i < 4; ++i) around.push_back(Circle("P" + std::to_string(i), {float(i) * 10 - 15, 40}, 20));
    StepPhysics(1);
    auto* hubCol = hub->GetComponent<Collider2D>();
    auto col = [&](int i) { return around[size_t(i)]->GetComponent<Collider2D>(); };
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(hubCol->IsTouching(*col(i))) << i;
    ASSERT_TRUE(col(0)->IsTouching(*col(1)));
    col(1)->SetEnabled(false);
    world.Destroy(around[2]);
    StepPhysics(1);
    EXPECT_TRUE(hubCol->IsTouching(*col(0)));
    EXPECT_TRUE(hubCol->IsTouching(*col(3)));
    EXPECT_FALSE(hubCol->IsTouching(*col(1)));
    EXPECT_FALSE(col(0)->IsTouching(*col(1)));
    EXPECT_TRUE(col(0)->IsTouching(*col(3)));
    // Back in, it begins anew with the hub and its neighbours.
    col(1)->SetEnabled(true);
    StepPhysics(1);
    EXPECT_EQ(Count("Hub", "P1"), 2);
    EXPECT_TRUE(col(1)->IsTouching(*hubCol));
}

// A capsule meets through up to three fixtures: the pair holds while any of them touches.
TEST_F(PhysicsFixture, ACapsuleTouchesWhileAnyOfItsPiecesDoes) {
    SceneObject* cap = world.CreateObject("Cap");
    cap->AddComponent<Recorder>()->log = &log;
    auto* capsule = cap->AddComponent<CapsuleCollider2D>();
    capsule->size = {40, 200};                          // caps at y = +-80, radius 20
    SceneObject* probe = Circle("Probe", {0, 90}, 15);  // over the top cap only
    StepPhysics(1);
    ASSERT_EQ(Count("Cap", "Probe"), 1);
    probe->transform()->SetPosition({0, 40, 0});  // over the top cap and the middle box
    StepPhysics(1);
    probe->transform()->SetPosition({0, 0, 0});  // over the middle box only
    StepPhysics(1);
    EXPECT_TRUE(capsule->IsTouching(*probe->GetComponent<Collider2D>()));
    probe->transform()->SetPosition({0, 300, 0});
    StepPhysics(1);
    EXPECT_FALSE(capsule->IsTouching(*probe->GetComponent<Collider2D>()));
    EXPECT_EQ(Count("Cap", "Probe"), 1);
}

}  // namespace
}  // namespace physics_test
