// The edge cases of play that matter, each on a fresh copy of the small scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <functional>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/party/HeroController_Script.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/shared/Shell_Script.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/ui/Text.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;
using game_test::PlaySceneTest;

namespace {

// The name serves as the source of the test's name, and the body runs against a scene that is
// already loaded with its heroes spawned.
struct EdgeCase {
    const char* name;
    std::function<void(PlaySceneTest&)> run;
};

// The enemy comes from the kind's own spawner through the manager, then is moved before any frame
// runs, so it starts acting from the given place. The pointer is borrowed: the scene keeps the
// enemy, and the spawner takes it back after its death.
Enemy_Script* Spawn(MonsterType kind, Vector2 at) {
    SceneObject* o = EnemySpawn_Manager::Instance->SpawnMonster_Func(kind);
    auto* e = o->GetComponent<Enemy_Script>();
    e->transform()->SetPosition({at.x, at.y, 0});
    return e;
}

// Heroes out of the enemies' lanes, so only what a case sets up touches them.
void ClearTheField() {
    Player_Manager::Instance->warriorClass->transform()->SetPosition({300, 950, 0});
    Player_Manager::Instance->healerClass->transform()->SetPosition({500, 950, 0});
}

// Counts the children of the shell group that carry a Shell_Script; the bool adds 0 or 1, and
// other children are ignored.
int ShotsInFlight() {
    int n = 0;
    for (Transform* t : GameSystem_Manager::Instance->shellGroup->Children())
        n += t->gameObject()->GetComponent<Shell_Script>() != nullptr;
    return n;
}

// The party's heroes and fingers on the screen; each touch is followed by two frames.
struct Hands {
    // Written as Hands f{t}, with the other members filled by their initializers in the order of
    // declaration. So p must stay ahead of the members that read it, and the heroes must be
    // spawned before one of these is made.
    PlaySceneTest& t;
    Player_Manager& p = *Player_Manager::Instance;
    HeroController_Script& wc = *p.warriorClass->heroControllerClass;
    HeroController_Script& hc = *p.healerClass->heroControllerClass;
    InputSystem& input = InputSystem::Of(*t.world);
    Vector3 w = p.warriorClass->transform()->Position();  // where the heroes stand at the start
    Vector3 h = p.healerClass->transform()->Position();

    void Down(int finger, Vector2 at) {
        input.Down(finger, at);
        t.loop->StepFrames(2);
    }
    void Move(int finger, Vector2 to) {
        input.Move(finger, to);
        t.loop->StepFrames(2);
    }
    void Up(int finger) {
        input.Up(finger);
        t.loop->StepFrames(2);
    }
    void Cancel(int finger) {
        input.Cancel(finger);
        t.loop->StepFrames(2);
    }
};

const EdgeCase kCases[] = {
    {"a heal is paid only while mana covers it",
     [](PlaySceneTest&) {
         Player_Manager& p = *Player_Manager::Instance;
         p.healthPoint_Recent = 50;
         p.mana_Recent = 1;
         EXPECT_FLOAT_EQ(p.Heal_Func(20, 4), 5);  // a quarter of the cost buys a quarter of the heal
         EXPECT_FLOAT_EQ(p.healthPoint_Recent, 55);
         EXPECT_FLOAT_EQ(p.mana_Recent, 0);
         EXPECT_FALSE(p.CheckHeal_Func(4));
         // One point below the maximum, so a heal of 20 is almost all surplus. The full cost of 4
         // is charged even so: 50 - 4 leaves 46.
         p.healthPoint_Recent = p.healthPoint_Max - 1;
         p.mana_Recent = 50;
         EXPECT_FLOAT_EQ(p.Heal_Func(20, 4), 20);  // granted before the clamp
         EXPECT_FLOAT_EQ(p.healthPoint_Recent, p.healthPoint_Max);
         EXPECT_FLOAT_EQ(p.mana_Recent, 46);
         // The party is at full health here and the call still returns the whole 20, so the return
         // value is not the gain in hit points.
         EXPECT_FLOAT_EQ(p.Heal_Func(20, 0), 20);
         EXPECT_FLOAT_EQ(p.mana_Recent, 46) << "a heal of cost 0 never touches mana";
     }},
    {"the standing Healer stops healing when the mana is gone",
     [](PlaySceneTest& t) {
         Player_Manager& p = *Player_Manager::Instance;
         ClearTheField();
         p.healthPoint_Recent = 10;
         p.mana_Recent = 6;
         t.loop->StepSeconds(4);
         EXPECT_FLOAT_EQ(p.mana_Recent, 0);
         // The total follows the mana spent, not the number of heals: 6 mana at a cost of 4 would
         // give one and a half times healValue. The last, part-paid heal is included, as in the
         // case above.
         EXPECT_FLOAT_EQ(p.healthPoint_Recent, 10 + 6.0f / p.healerClass->healCost * p.healerClass->healValue);
         EXPECT_FALSE(p.healerClass->IsHealState());
     }},
    {"hit points clamp at 0 and the defeat is raised once",
     [](PlaySceneTest& t) {
         Player_Manager& p = *Player_Manager::Instance;
         p.Damaged_Func(0.5f);
         EXPECT_EQ(p.damagedCount, 0) << "less than 1 is no hit";
         // Three times the maximum in one hit tests the clamp, and the next hit arrives when the
         // points are already 0. Neither may push them below 0 or raise a second defeat.
         p.Damaged_Func(p.healthPoint_Max * 3);
         p.Damaged_Func(10);
         EXPECT_EQ(p.healthPoint_Recent, 0);
         EXPECT_EQ(p.damagedCount, 1) << "a hit after the end is no hit";
         EXPECT_EQ(t.Game().gameState, GameState::Defeat);
         EXPECT_EQ(t.Count("state", "state", "Defeat"), 1);
         EXPECT_EQ(t.Count("gameEnd"), 1);
     }},
    {"the game ends once: a victory after a defeat changes nothing",
     [](PlaySceneTest& t) {
         t.Game().Defeat_Func();
         t.Game().Victory_Func();
         t.Game().Defeat_Func();
         EXPECT_EQ(t.Game().gameState, GameState::Defeat);
         EXPECT_EQ(t.Count("gameEnd"), 1);
         EXPECT_EQ(t.Count("state", "state", "Victory"), 0);
     }},
    {"a crossing enemy hurts the party once",
     [](PlaySceneTest& t) {
         ClearTheField();
         Player_Manager& p = *Player_Manager::Instance;
         p.mana_Recent = 0;  // no heal covers the hit up
         Enemy_Script* e = Spawn(MonsterType::Normal, {260, 500});
         // Read while the enemy is fresh, as the expected loss is its own attack damage times the
         // manager's impact factor.
         const float hit = e->attackDamage() * EnemySpawn_Manager::Instance->impactDamage;
         ASSERT_TRUE(t.StepUntil([e] { return e->IsDying(); }, 5));
         // Time for the fade to end and the enemy to go back to its spawner, and for a second hit
         // to show up if the crossing were counted again.
         t.loop->StepSeconds(2);
         EXPECT_FLOAT_EQ(p.healthPoint_Recent, p.healthPoint_Max - hit);
         EXPECT_EQ(t.Count("hit", "source", "cross"), 1);
         EXPECT_EQ(EnemySpawn_Manager::Instance->monsterKillCount, 0) << "a crossing is no kill";
         EXPECT_EQ(p.GetGold_Func(), 0);
         // One entry means the enemy was handed back exactly once. Handing it back twice would put
         // the same enemy in the list two times.
         EXPECT_EQ(EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Normal)
                       ->GetDeactiveClassArr_Func()
                       .size(),
                   1u);
     }},
    {"after a defeat, crossings and hits hurt no one and count as no hit",
     [](PlaySceneTest& t) {
         ClearTheField();
         Player_Manager& p = *Player_Manager::Instance;
         p.mana_Recent = 0;
         // Leaves 50 points while the game is still running. The defeat is then called directly,
         // so there are points left to lose and a wrongly accepted hit would be visible.
         p.Damaged_Func(p.healthPoint_Max - 50);
         t.Game().Defeat_Func();
         const int hits = p.damagedCount;
         // The hit that brought the party down to 50 belongs to the setup, so the record is
         // emptied before the part being checked.
         t.events.clear();
         Enemy_Script* e = Spawn(MonsterType::Normal, {260, 500});
         ASSERT_TRUE(t.StepUntil([e] { return e->IsDying(); }, 5));
         p.warriorClass->Damaged_Func(9, 0);
         p.Damaged_Func(9);
         EXPECT_EQ(p.healthPoint_Recent, 50);
         EXPECT_EQ(p.damagedCount, hits);
         EXPECT_EQ(t.Count("hit"), 0);
     }},
    {"an enemy killed at the line neither crosses nor shoots while it fades",
     [](PlaySceneTest& t) {
         ClearTheField();
         Player_Manager& p = *Player_Manager::Instance;
         Enemy_Script* e = Spawn(MonsterType::Range, {203, 500});
         // Damage equal to the remaining health kills at once, and the dying state is set within
         // the call, before the enemy can take another step towards the line.
         e->Damaged_Func(e->HealthPoint(), 0);
         ASSERT_TRUE(e->IsDying());
         e->Die_Func(false);      // a second death call (a kill-all on a dying enemy) is no second death
         t.loop->StepSeconds(3);  // past the fade, longer than its attack interval
         EXPECT_EQ(p.healthPoint_Recent, p.healthPoint_Max);
         EXPECT_EQ(t.Count("hit"), 0);
         EXPECT_EQ(t.Count("kill"), 1);
         EXPECT_EQ(ShotsInFlight(), 0);
         EXPECT_EQ(EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Range)
                       ->GetDeactiveClassArr_Func()
                       .size(),
                   1u);
     }},
    {"shots act only across sides",
     [](PlaySceneTest& t) {
         ClearTheField();
         Player_Manager& p = *Player_Manager::Instance;
         Enemy_Script* target = Spawn(MonsterType::Normal, {900, 300});
         // Held in place so that the shot has to pass through it.
         target->moveSpeed = 0;
         const float hp = target->HealthPoint();
         // An enemy shot flying through an enemy, then into the Warrior.
         SceneObject* shot =
             t.world->Instantiate(*t.world->LoadTemplate("templates/game/shots/EnemyShot"), Vector3{1000, 300, 0});
         // The shot flies left at 400 a second from x 1000: it meets the enemy at 900 after about
         // 0.25 s and reaches the Warrior at 700 within about 0.75 s, well inside the limit of 3
         // s.
         shot->GetComponent<Shell_Script>()->Spawn_Func({.side = CharGroupType::Enemy, .speed = 400, .damage = 9});
         p.warriorClass->transform()->SetPosition({700, 300, 0});
         ASSERT_TRUE(t.StepUntil([&] { return p.healthPoint_Recent < p.healthPoint_Max; }, 3));
         EXPECT_EQ(target->HealthPoint(), hp);
         EXPECT_FLOAT_EQ(p.healthPoint_Recent, p.healthPoint_Max - 9);
         EXPECT_EQ(t.Count("hit", "source", "shot"), 1);
         // The loss of hit points is seen during the step of the hit; one more frame lets the
         // removal take effect before the shots are counted.
         t.loop->Step();
         EXPECT_EQ(ShotsInFlight(), 0) << "removed at its first hit";
     }},
    {"a shot goes once past the field or at the end of its lifetime, not before",
     [](PlaySceneTest& t) {
         ClearTheField();
         // Bounds at x -200 and 2400; every shot flies low, out of everyone's way.
         struct Flight {
             CharGroupType side;
             float x, speed, slowTo, lifetime;
             float goneAt;  // game seconds
         };
         // A lifetime of 100 keeps the first three rows a matter of the bounds alone: 100 units at
         // 400 a second take 0.25 s, at 100 a second 1 s. In the last two the shot stays well
         // inside the bounds, so the lifetime decides.
         const Flight flights[] = {
             {CharGroupType::Enemy, -100, 400, 0, 100, 0.25f},   // leftward past -200
             {CharGroupType::Hero, 2300, 400, 0, 100, 0.25f},    // rightward past 2400
             {CharGroupType::Enemy, -100, 400, 100, 100, 1.0f},  // slowed after the launch: waits again
             {CharGroupType::Hero, 960, 0, 0, 1, 1.0f},          // still on the field: its lifetime
             {CharGroupType::Enemy, 1500, 400, 0, 0.5f, 0.5f},   // lifetime ends on the field
         };
         // A Ref turns false once its object is destroyed, which is how the loop below sees that a
         // shot is gone. A raw pointer would dangle at that point.
         std::vector<Ref<Shell_Script>> shots;
         float y = 0;
         for (const Flight& f : flights) {
             SceneObject* o = t.world->Instantiate(*t.world->LoadTemplate("templates/game/shots/EnemyShot"),
                                                   Vector3{f.x, y += 30, 0});
             auto* shot = o->GetComponent<Shell_Script>();
             shot->Spawn_Func({.side = f.side, .speed = f.speed, .damage = 1, .lifetime = f.lifetime});
             // The slowdown has to follow Spawn_Func: a removal time worked out from the launch
             // speed of 400 would come after 0.25 s, when the slowed shot has covered only a
             // quarter of the way.
             if (f.slowTo > 0) shot->rigid->SetVelocity({-f.slowTo, 0});
             shots.emplace_back(shot);
         }
         const double start = Time::GameTimePrecise();
         // The moments lie in pairs around the expected ends of 0.25, 0.5 and 1 s, so a shot that
         // goes too early or too late fails on one side or the other.
         for (double at : {0.2, 0.3, 0.45, 0.55, 0.95, 1.05}) {
             while (Time::GameTimePrecise() - start < at) t.loop->Step();
             for (size_t i = 0; i < shots.size(); ++i)
                 EXPECT_EQ(static_cast<bool>(shots[i]), at < flights[i].goneAt) << "shot " << i << " at " << at << " s";
         }
     }},
    {"two fingers: when the lower one lifts the other keeps its hero",
     [](PlaySceneTest& t) {
         Hands f{t};
         f.Down(3, {f.w.x, f.w.y});
         f.Down(8, {f.h.x, f.h.y});
         // The finger's id and touchID are separate values. The tests compare the id exactly but
         // ask of touchID only that it is not negative while a finger holds the hero.
         ASSERT_EQ(f.wc.BoundFingerId(), 3);
         ASSERT_EQ(f.hc.BoundFingerId(), 8);
         ASSERT_GE(f.wc.touchID, 0);
         f.Up(3);
         EXPECT_EQ(f.wc.touchID, HeroController_Script::kReleased);
         // The press was at the Healer's own position, so there is no offset and the hero must end
         // exactly where the finger goes.
         f.Move(8, {f.h.x + 40, f.h.y - 60});
         EXPECT_GE(f.hc.touchID, 0);
         Vector3 h2 = f.p.healerClass->transform()->Position();
         EXPECT_FLOAT_EQ(h2.x, f.h.x + 40);
         EXPECT_FLOAT_EQ(h2.y, f.h.y - 60);
         EXPECT_EQ(f.p.warriorClass->transform()->Position(), f.w);
     }},
    {"a finger dragging one hero over the other stays with its hero",
     [](PlaySceneTest& t) {
         Hands f{t};
         f.Down(3, {f.w.x, f.w.y});
         ASSERT_GE(f.wc.touchID, 0);
         // Finger 3 brings the Warrior right beside the Healer, then finger 8 presses the Healer.
         f.Move(3, {f.h.x + 10, f.h.y + 10});
         // Both heroes are now within reach of this press. The Warrior already has a finger and
         // must not take the new one, so it has to go to the Healer.
         f.Down(8, {f.h.x, f.h.y});
         EXPECT_EQ(f.wc.BoundFingerId(), 3);
         ASSERT_GE(f.hc.touchID, 0);
         EXPECT_EQ(f.hc.BoundFingerId(), 8);
     }},
    {"a cancelled touch releases its hero as a lifted one does",
     [](PlaySceneTest& t) {
         Hands f{t};
         f.Down(5, {f.h.x, f.h.y});
         ASSERT_GE(f.hc.touchID, 0);
         // Magnetic is on while the finger holds the Healer; checking it here gives the false
         // after the cancel its meaning.
         EXPECT_TRUE(f.p.healerClass->IsMagneticOn());
         f.Cancel(5);
         EXPECT_EQ(f.hc.touchID, HeroController_Script::kReleased);
         EXPECT_FALSE(f.p.healerClass->IsMagneticOn());
     }},
    {"a drag beyond the move area holds the finger at its edge",
     [](PlaySceneTest& t) {
         Hands f{t};
         // Pressing 10 right and 5 above the Warrior's position sets an offset that the drag
         // keeps. The limit applies to the finger, so the hero ends at the edge less that offset,
         // 5 below the area's minimum y.
         f.Down(2, {f.w.x + 10, f.w.y + 5});
         f.Move(2, {5000, -5000});
         Vector3 now = f.p.warriorClass->transform()->Position();
         EXPECT_FLOAT_EQ(now.x, f.p.moveAreaX_Max - 10);
         EXPECT_FLOAT_EQ(now.y, f.p.moveAreaY_Min - 5);
     }},
    {"a hit prints its damage, truncated, where the hero stands, apart from damage dealt; a fever hit prints none",
     [](PlaySceneTest&) {
         ClearTheField();
         Player_Manager& p = *Player_Manager::Instance;
         DamagePrintSystem_Manager& printer = *DamagePrintSystem_Manager::Instance;
         // Finds a print in use by its text and by an origin within 1 unit of the hero, so the
         // same number elsewhere does not match. The return type is spelled out because nullptr
         // and Text* would not deduce to one type.
         auto printedAt = [&](const std::string& text, Vector3 at) -> Text* {
             for (const auto& dp : printer.dpList) {
                 if (dp && dp->IsBusy() && dp->damageText->GetText() == text) {
                     Vector2 o = dp->Origin();
                     if (std::abs(o.x - at.x) < 1 && std::abs(o.y - at.y) < 1) return dp->damageText.Get();
                 }
             }
             return nullptr;
         };
         p.warriorClass->Damaged_Func(9.7f, 0);
         Text* taken = printedAt("9", p.warriorClass->transform()->Position());
         ASSERT_NE(taken, nullptr);
         EXPECT_NE(taken->GetColor(), printer.printColor);
         // Fever is set on the Healer alone, with no fever running in the manager, so the hero's
         // own flag is enough to block the hit.
         p.healerClass->SetFeverState_Func(true);
         p.healerClass->Damaged_Func(30, 0);
         EXPECT_EQ(printedAt("0", p.healerClass->transform()->Position()), nullptr);
     }},
    {"spending more gold than is held raises and changes nothing",
     [](PlaySceneTest&) {
         Player_Manager& p = *Player_Manager::Instance;
         p.AddGold_Func(12);
         // Amounts are truncated to whole gold: 12.9 counts as 12 and is covered by the 12 held,
         // while 13 is not.
         EXPECT_TRUE(p.CheckGoldHave_Func(12.9f));
         EXPECT_FALSE(p.CheckGoldHave_Func(13));
         try {
             p.UseGold_Func(13);
             // Reached only if the call above returns normally, so a missing exception fails the
             // test instead of passing unseen.
             ADD_FAILURE() << "no error";
         } catch (const std::runtime_error& e) {
             EXPECT_STREQ(e.what(), "돈 부족!!");
         }
         EXPECT_EQ(p.GetGold_Func(), 12);
         // 12.7 is charged as 12, the same truncation as in the check above, so the balance ends
         // at 0 and not below it.
         p.UseGold_Func(12.7f);
         EXPECT_EQ(p.GetGold_Func(), 0);
     }},
};

class PlayEdgeCase : public PlaySceneTest, public ::testing::WithParamInterface<EdgeCase> {};

}  // namespace

// The scene is loaded and started anew for every case, because the cases change shared managers
// freely. Starting before run also matters: the bodies use the heroes straight away.
TEST_P(PlayEdgeCase, Holds) {
    Load(Fixture("OneKill"));
    StartAndSpawnHeroes();
    GetParam().run(*this);
}

// GoogleTest accepts letters, digits and underscores in these names, so every other character
// becomes an underscore. Two case names that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Play, PlayEdgeCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // isalnum is undefined for negative values, and a plain char may be negative, hence the cast.
    for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

namespace {

// A level-up shortens the wait between two spawns of a kind, down to its floor
// (here 3 s, 1 s less a level, never below 1.5 s).
struct SpawnGapCase {
    int levelUps;
    double gap;  // game seconds between two spawns
};

class SpawnGap : public PlaySceneTest, public ::testing::WithParamInterface<SpawnGapCase> {};

TEST_P(SpawnGap, ShrinksWithEachLevelUpToItsFloor) {
    Load(Fixture("OneKill"));
    StartAndSpawnHeroes();
    // Keeps the heroes away from the lanes, since an enemy killed early would leave the spawner's
    // list and spoil the count of two.
    ClearTheField();
    EnemySpawn_Manager& esm = *EnemySpawn_Manager::Instance;
    EnemySpawn_Script& spawner = *esm.GetEnemySpawnClass_Func(MonsterType::Normal);
    spawner.spawnInterval_Calc = 3;
    spawner.spawnInterval_DecreaseTime = 1;
    spawner.spawnInterval_MaxDecreaseTime = 1.5f;
    // The three interval values are set first because the level-ups work on them. From 3 s, one
    // level-up gives 2; three would give 0 and are held at 1.5.
    for (int i = 0; i < GetParam().levelUps; ++i) esm.LevelUp_Func();
    // Matching the stage level makes this spawner active. It comes after the level-ups, with no
    // frame in between, so the first wait already uses the shortened interval.
    spawner.spawnLevel = esm.stageLevel;
    auto spawned = [&] { return spawner.GetEnemyClassArr_Func().size(); };
    ASSERT_TRUE(StepUntil([&] { return spawned() == 1; }, 2));
    // Timing starts at the first spawn, so the delay before it has no part in the gap.
    const double first = Time::GameTimePrecise();
    ASSERT_TRUE(StepUntil([&] { return spawned() == 2; }, 5));
    EXPECT_NEAR(Time::GameTimePrecise() - first, GetParam().gap, 0.05) << GetParam().levelUps << " level-ups";
}

// No level-up gives the starting gap, one gives a plain decrease, and three reach the floor.
INSTANTIATE_TEST_SUITE_P(Play, SpawnGap,
                         ::testing::Values(SpawnGapCase{0, 3}, SpawnGapCase{1, 2}, SpawnGapCase{3, 1.5}));

}  // namespace
