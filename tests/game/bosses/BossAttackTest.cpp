// Each boss class's own attack or behaviour, on the small scene with the
// game's boss templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/enemies/Boss_Laser_Script.h"
#include "game/enemies/Boss_Missile_Script.h"
#include "game/enemies/Boss_WhirlWind_Script.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/party/Player_Manager.h"
#include "game/shared/Shell_Script.h"
#include "tests/game/bosses/BossSceneFixture.h"

using namespace engine;
using game_test::BossSceneTest;

namespace {

// Narrows Shots() to the enemy side, since the heroes' shells hang under the same group and would
// upset any count. Shots() returns only objects that have a Shell_Script, so the pointer needs no
// null check. The pointers last only as long as their shells, so a test that steps on wraps them
// in Ref.
std::vector<Shell_Script*> BossShots() {
    std::vector<Shell_Script*> out;
    for (SceneObject* o : BossSceneTest::Shots()) {
        auto* s = o->GetComponent<Shell_Script>();
        if (s->ShellGroup() == CharGroupType::Enemy) out.push_back(s);
    }
    return out;
}

// Measured in the play plane; a difference in z is ignored.
float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct CommonAttack {
    int boss;
    int heroesHit;  // with both heroes in the shot's line
};

}  // namespace

class CommonBossAttack : public BossSceneTest, public ::testing::WithParamInterface<CommonAttack> {};

// One shot from the fire point after the delay, the attack pose, walking
// again; the shot stops at the first hero or, passing through, hits both.
TEST_P(CommonBossAttack, OneShotFromTheFirePointThePoseAndTheHeroesItHits) {
    LoadBossScene();
    StartAndSpawnHeroes();
    BossEnemy_Script* boss = SpawnBoss(GetParam().boss, {1500, 500});
    const float fireY = boss->firePos->Position().y;
    Player_Manager& party = *Player_Manager::Instance;
    // Both heroes stand at the height of the fire point, the Warrior nearer to the boss. A shot
    // flying left from about x 1500 reaches x 900 first and x 650 only if it passes through.
    party.warriorClass->transform()->SetPosition({900, fireY, 0});
    party.healerClass->transform()->SetPosition({650, fireY, 0});

    // The pose first, its shot shellSpawnDelayTime later, from the fire point.
    ASSERT_TRUE(StepUntil([&] { return !boss->IsMoveState(); }, 10));
    EXPECT_EQ(boss->bodyImage->GetSprite(), boss->attackSpriteArr[0]);
    EXPECT_TRUE(BossShots().empty());
    // The extra 0.02 s is a little more than one 60 Hz frame, so the shot exists by now. It may
    // have flown a little already, hence the tolerance of 20 below.
    loop->StepSeconds(boss->shellSpawnDelayTime + 0.02);
    std::vector<Shell_Script*> shots = BossShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LT(Distance(shots[0]->transform()->Position(), boss->firePos->Position()), 20);
    EXPECT_LT(shots[0]->rigid->Velocity().x, 0) << "flying left";
    // Steps the rest of the first pose frame, counted from the start of the pose. The clamp keeps
    // the step from going negative when the delay is longer than a frame; the 0.02 s already
    // stepped carries it just over the change of sprite.
    loop->StepSeconds(std::max(0.0f, boss->attackFrameTime - boss->shellSpawnDelayTime));
    EXPECT_EQ(boss->bodyImage->GetSprite(), boss->attackSpriteArr[1]);
    loop->StepSeconds(boss->attackFrameTime);
    EXPECT_TRUE(boss->IsMoveState()) << "walking again after its frames";

    boss->gameObject()->SetActive(false);  // no second attack
    // The Ref reads false once the shell is destroyed, where the bare pointer would dangle. Hits
    // are counted only after that, so a shot that passes through has had its time to reach the
    // second hero.
    Ref<Shell_Script> shot(shots[0]);
    ASSERT_TRUE(StepUntil([&] { return !shot; }, 10));
    EXPECT_EQ(Count("hit", "source", "boss"), GetParam().heroesHit);
}

// Templates 2 and 3 fire several shots an attack and have tests of their own below.
INSTANTIATE_TEST_SUITE_P(Bosses, CommonBossAttack,
                         ::testing::Values(CommonAttack{0, 1}, CommonAttack{1, 2}, CommonAttack{4, 1}),
                         [](const auto& info) {
                             // {1, 2} is named RoundPassesThroughBoth. Every index other than 0
                             // and 1 falls to WhirlWind, so a row for another template needs a
                             // branch here; gtest wants the names to be unique.
                             return std::string(info.param.boss == 0   ? "Front"
                                                : info.param.boss == 1 ? "Round"
                                                                       : "WhirlWind") +
                                    (info.param.heroesHit == 1 ? "StopsAtTheFirstHero" : "PassesThroughBoth");
                         });

// Works frame by frame: shots not seen before are grouped by the point they left, each group
// counts as one attack, and the tally per pair is judged at the end.
TEST_F(BossSceneTest, TheLaserBossFiresFromTwoOfItsThreePointsEachPairAlike) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    auto* boss = dynamic_cast<Boss_Laser_Script*>(SpawnBoss(2, {1750, 540}));
    ASSERT_NE(boss, nullptr);
    boss->attackInterval = 0.5f;  // from the second attack on
    boss->shellSpawnDelayTime = 0;

    // Ids, not pointers, mark the shots already counted, because a new shot may get the address of
    // a destroyed one.
    std::set<uint64_t> seen;
    std::map<std::set<int>, int> pairs;
    int attacks = 0;
    // 45 s at 60 frames a second. With 0.5 s between attacks that gives at most about 90, so the
    // floor of 60 below leaves room for the walk in and the first, longer wait.
    for (int frame = 0; frame < 60 * 45; ++frame) {
        loop->Step();
        std::set<int> points;
        for (Shell_Script* s : BossShots()) {
            // A shot is judged only in the frame it first appears, while its height still tells
            // its fire point.
            if (!seen.insert(s->gameObject()->InstanceId()).second) continue;
            // The fire point it started from: the nearest in height.
            int best = 0;
            for (int i = 1; i < 3; ++i) {
                float dy = std::abs(boss->firePosArr[i]->Position().y - s->transform()->Position().y);
                if (dy < std::abs(boss->firePosArr[best]->Position().y - s->transform()->Position().y)) best = i;
            }
            EXPECT_TRUE(points.insert(best).second) << "two shots from one point";
        }
        if (points.empty()) continue;
        EXPECT_EQ(points.size(), 2u) << "frame " << frame;
        attacks += 1;
        // The set is the key, so points 0 and 2 make the same pair whichever was fired first. Two
        // out of three points allow three pairs.
        pairs[points] += 1;
    }
    ASSERT_GE(attacks, 60);
    ASSERT_EQ(pairs.size(), 3u) << "every pair is used";
    // An even draw gives each pair a third. With 60 attacks that is 20, and each pair must come
    // more than 12 times, which leaves room for chance.
    for (auto& [pair, n] : pairs) EXPECT_GT(n, attacks / 5) << "a pair drawn " << n << " times in " << attacks;
}

TEST_F(BossSceneTest, MissilesCurveToWhereTheHealerStoodWhenFiredAndFlyOnPastIt) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    auto* boss = dynamic_cast<Boss_Missile_Script*>(SpawnBoss(3, {1600, 500}));
    ASSERT_NE(boss, nullptr);
    Healer_Script& healer = *Player_Manager::Instance->healerClass;
    healer.transform()->SetPosition({700, 300, 0});

    ASSERT_TRUE(StepUntil([] { return !BossShots().empty(); }, 10));
    std::vector<Ref<Shell_Script>> missiles;
    // Kept as Refs because the loop below runs until the missiles are destroyed.
    for (Shell_Script* s : BossShots()) missiles.emplace_back(s);
    ASSERT_EQ(missiles.size(), static_cast<size_t>(boss->missileNum)) << "all at once";
    // Taken in the frame the missiles appear, before the Healer jumps 650 away in height. A
    // missile that kept following her would miss this point, and one that flew straight would not
    // fan out.
    const Vector3 aim = healer.transform()->Position();
    healer.transform()->SetPosition({700, 950, 0});  // gone from where they aim

    // The huge start value makes the first measured distance the closest so far, so no missile
    // counts as past on its first frame.
    std::vector<float> closest(missiles.size(), 1e9f);
    std::vector<bool> past(missiles.size(), false);
    bool fannedOut = false;
    // Each missile's nose (its -x side, as the picture is drawn) points the way it moves.
    std::vector<Vector3> last;
    for (const Ref<Shell_Script>& m : missiles) last.push_back(m->transform()->Position());
    float worstTurn = 0;
    int headings = 0;
    for (int frame = 0; frame < 60 * 30 && std::any_of(missiles.begin(), missiles.end(),
                                                       [](const Ref<Shell_Script>& m) { return bool(m); });
         ++frame) {
        loop->Step();
        std::vector<Vector3> at;
        for (size_t i = 0; i < missiles.size(); ++i) {
            if (!missiles[i]) continue;
            Vector3 p = missiles[i]->transform()->Position();
            at.push_back(p);
            float d = Distance(p, aim);
            // A missile that has been within 10 of the aim counts as past once it is more than 60
            // away. The margin of 50 keeps small wavers from counting.
            if (d > closest[i] + 50) past[i] = true;  // moving away from the aim, still flying
            closest[i] = std::min(closest[i], d);
            Vector3 moved = p - last[i], nose = missiles[i]->transform()->Rotation() * Vector3{-1, 0, 0};
            last[i] = p;
            // A step this short has no reliable direction, and a frame without a physics step may
            // not move the missile at all.
            if (std::hypot(moved.x, moved.y) < 1) continue;
            // Cross product over dot product gives the signed angle from nose to movement, with no
            // need to normalise either. For nose (-1, 0), a move of (-3, 0) gives 0 and a move of
            // (0, 5) gives -90 degrees.
            float turn = std::atan2(nose.x * moved.y - nose.y * moved.x, nose.x * moved.x + nose.y * moved.y);
            worstTurn = std::max(worstTurn, std::abs(turn) * 180 / 3.14159265f);
            ++headings;
        }
        // Destroyed missiles are left out of this list, so its indices are not missile numbers;
        // only the spread between those still flying matters.
        for (size_t i = 1; i < at.size(); ++i) fannedOut = fannedOut || Distance(at[i], at[0]) > 40;
    }
    EXPECT_FALSE(std::any_of(missiles.begin(), missiles.end(), [](const Ref<Shell_Script>& m) { return bool(m); }))
        << "gone at the end of their lifetime";
    for (size_t i = 0; i < closest.size(); ++i) {
        EXPECT_LT(closest[i], 30) << "missile " << i << " passes the aim";
        EXPECT_TRUE(past[i]) << "missile " << i << " flies on past it";
    }
    EXPECT_TRUE(fannedOut) << "each missile bends its own way";
    // worstTurn starts at 0 and would pass with nothing measured, so enough headings must have
    // been compared.
    EXPECT_GT(headings, 100);
    EXPECT_LT(worstTurn, 10) << "degrees between a missile's nose and the way it moves";
    EXPECT_EQ(Count("hit", "source", "boss"), 0) << "the Healer had moved away";
}

TEST_F(BossSceneTest, TheWhirlwindBladeCirclesAndHurtsMinionsComeInThreesAndBothEndWithTheBoss) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    auto* boss = dynamic_cast<Boss_WhirlWind_Script*>(SpawnBoss(4, {1500, 500}));
    ASSERT_NE(boss, nullptr);
    boss->attackInterval = 1000;  // from the second attack on: no wind shots in the way
    Transform* bladeImage = boss->shellClass->transform()->Children()[0];

    // The blade turns whirlwindSpeed degrees per physics step at a fixed distance.
    auto angle = [&] {
        // Taken relative to the boss, so its own walk does not count as turning.
        Vector3 c = boss->transform()->Position(), b = bladeImage->Position();
        return std::atan2(b.y - c.y, b.x - c.x) * 180 / 3.14159265f;
    };
    const float radius = Distance(bladeImage->Position(), boss->transform()->Position());
    const float a0 = angle();
    loop->StepFrames(6);  // 0.1 s: 5 physics steps
    // The remainder brings the difference into -180 to 180, so a turn from 170 to -175 reads as 15
    // and not -345. The sign stays, so turning the wrong way fails. One physics step more or less
    // is allowed.
    EXPECT_NEAR(std::remainder(angle() - a0, 360.0f), 5 * boss->whirlwindSpeed, boss->whirlwindSpeed + 0.5f);
    EXPECT_NEAR(Distance(bladeImage->Position(), boss->transform()->Position()), radius, 1);

    // A hero in its circle is hit as it sweeps past.
    Healer_Script& healer = *Player_Manager::Instance->healerClass;
    Vector3 c = boss->transform()->Position();
    // The top or bottom point of the circle, at exactly the blade's distance, so the sweep has to
    // cross it.
    healer.transform()->SetPosition({c.x, c.y + radius, 0});
    ASSERT_TRUE(StepUntil([&] { return Count("hit", "source", "boss") > 0; }, 3));
    ParkHeroes();

    // Minions of one ordinary kind, three at a time, entering at spawnPos.
    auto minions = [] {
        // Living and deactivated ones both count, so a minion that dies meanwhile still belongs to
        // the total.
        std::vector<Enemy_Script*> all;
        for (MonsterType k : {MonsterType::Normal, MonsterType::Speed, MonsterType::Range}) {
            EnemySpawn_Script* s = EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(k);
            for (Enemy_Script* e : s->GetEnemyClassArr_Func()) all.push_back(e);
            for (Enemy_Script* e : s->GetDeactiveClassArr_Func()) all.push_back(e);
        }
        return all;
    };
    // Each enters at the boss's spawnPos x in a lane of its own, minionSpacing
    // apart, the group between the heights where ordinary enemies enter.
    std::vector<float> heights;
    for (size_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(StepUntil([&] { return minions().size() >= n; }, boss->spawnInterval1 + 1));
        // Read as soon as the minion appears, before it walks off. Entry n - 1 is the newest only
        // while the group is of one kind and its spawner lists it in spawn order.
        Vector3 at = minions()[n - 1]->transform()->Position();
        EXPECT_NEAR(at.x, boss->spawnPos->Position().x, 5) << "minion " << n;
        heights.push_back(at.y);
    }
    // Sorted because the lanes need not be taken from one side to the other.
    std::sort(heights.begin(), heights.end());
    // Without this a spacing of 0 would let three minions on one spot pass the checks below.
    ASSERT_GT(boss->minionSpacing, 100);
    EXPECT_NEAR(heights[1] - heights[0], boss->minionSpacing, 1);
    EXPECT_NEAR(heights[2] - heights[1], boss->minionSpacing, 1);
    const auto& points = EnemySpawn_Manager::Instance->enemySpawnPosArr;
    const float low = std::min(points[0]->Position().y, points[1]->Position().y);
    const float high = std::max(points[0]->Position().y, points[1]->Position().y);
    EXPECT_GE(heights[0], low - 1);
    EXPECT_LE(heights[2], high + 1);
    loop->StepSeconds(0.1);
    std::vector<Enemy_Script*> group = minions();
    ASSERT_EQ(group.size(), 3u);
    for (Enemy_Script* e : group)
        EXPECT_EQ(e->GetMonsterType_Func(), group[0]->GetMonsterType_Func()) << "one kind a group";

    // Its death ends both: no blade, no more minions.
    boss->Damaged_Func(boss->HealthPoint() + 1, 0);
    // No step is taken after the kill, so the blade has to go within the killing call itself.
    EXPECT_FALSE(boss->shellClass->gameObject()->ActiveInHierarchy());
    loop->StepSeconds(2 * boss->spawnInterval1);
    EXPECT_EQ(minions().size(), 3u);
}

TEST_F(BossSceneTest, ABossKilledInItsAttackPoseFiresNothingMore) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    BossEnemy_Script* boss = SpawnBoss(0, {1500, 500});
    // With no delay the shot would leave along with the pose, and there would be no moment between
    // them in which to kill.
    ASSERT_GT(boss->shellSpawnDelayTime, 0);
    ASSERT_TRUE(StepUntil([&] { return !boss->IsMoveState(); }, 10));  // the pose has begun, the shot is due
    boss->Damaged_Func(boss->HealthPoint() + 1, 0);
    loop->StepSeconds(1);
    EXPECT_TRUE(BossShots().empty());
    EXPECT_EQ(boss->bodyImage->GetSprite(), boss->damagedSprite) << "dead, not posing";
}
