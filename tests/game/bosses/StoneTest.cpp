// Rolling stones: the lane alarm, the roll, its one hit, shots, leaving the
// play area, which lane is free, and the stone manager's level-ups.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/shared/Shell_Script.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UiRaycast.h"
#include "tests/game/bosses/BossSceneFixture.h"

using namespace engine;
using game_test::BossSceneTest;
using game_test::PlaySceneTest;

namespace {

std::vector<float> Fills(const std::vector<Ref<Image>>& images) {
    std::vector<float> out;
    for (auto& r : images) out.push_back(r->FillAmount());
    return out;
}

Stone_Script& StoneOf(StoneAlarm_Script& lane) { return *lane.stoneClass; }

}  // namespace

TEST_F(BossSceneTest, AnAlarmFillsItsLineThenItsSignThenLaunchesTheStoneAndClearsWhileItRolls) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    StoneAlarm_Script& lane = Lane(0);
    Stone_Script& stone = StoneOf(lane);
    EXPECT_FALSE(stone.gameObject()->ActiveSelf()) << "waits off the field until launched";
    EXPECT_EQ(Fills(lane.lineImageArr), (std::vector<float>{0, 0}));
    EXPECT_EQ(Fills(lane.fillImageArr), (std::vector<float>{0, 0}));

    lane.OnAlarm_Func();
    EXPECT_TRUE(lane.isStone);
    EXPECT_FALSE(lane.IsFree_Func());
    // The line fills from its far end, the sign waits.
    const float line = Stones().alarmSpeed_Line, fill = Stones().alarmSpeed_Fill;
    loop->StepSeconds(0.5 / line);
    for (auto& r : lane.lineImageArr) {
        EXPECT_EQ(r->fillOrigin, 1);
        EXPECT_NEAR(r->FillAmount(), 0.5f, 0.1f);
    }
    EXPECT_EQ(Fills(lane.fillImageArr), (std::vector<float>{0, 0}));
    EXPECT_FALSE(stone.gameObject()->ActiveSelf());
    // Then the sign: one half upward from the bottom, the other downward from the top.
    loop->StepSeconds(0.5 / line + 0.5 / fill);
    EXPECT_EQ(Fills(lane.lineImageArr), (std::vector<float>{1, 1}));
    Image& up = *lane.fillImageArr[0];
    Image& down = *lane.fillImageArr[1];
    EXPECT_EQ(up.fillMethod, Image::FillMethod::Vertical);
    EXPECT_EQ(up.fillOrigin, static_cast<int>(Image::OriginVertical::Bottom));
    EXPECT_EQ(down.fillOrigin, static_cast<int>(Image::OriginVertical::Top));
    EXPECT_NEAR(up.FillAmount(), 0.5f, 0.15f);
    EXPECT_FALSE(stone.gameObject()->ActiveSelf());

    // Launched from the lane's start once the sign is full; the alarm is done.
    ASSERT_TRUE(StepUntil([&] { return stone.gameObject()->ActiveSelf(); }, 1 / fill));
    EXPECT_FALSE(lane.isStone);
    EXPECT_LT(std::abs(stone.transform()->Position().x - lane.stoneSpawnTrf->Position().x), 20);
    const float x0 = stone.transform()->Position().x;
    const float turn0 = stone.transform()->LocalEulerAngles().z;
    loop->StepSeconds(0.25);
    EXPECT_NEAR(x0 - stone.transform()->Position().x, 0.25f * Stones().speedValue, 30) << "rolling left";
    EXPECT_GT(stone.transform()->LocalEulerAngles().z, turn0) << "and spinning";
    // The line empties toward its near end, the sign sideways.
    for (auto& r : lane.lineImageArr) {
        EXPECT_EQ(r->fillOrigin, 0);
        EXPECT_LT(r->FillAmount(), 1);
    }
    EXPECT_EQ(up.fillMethod, Image::FillMethod::Horizontal);
    loop->StepSeconds(1);
    EXPECT_EQ(Fills(lane.lineImageArr), (std::vector<float>{0, 0}));
    EXPECT_EQ(Fills(lane.fillImageArr), (std::vector<float>{0, 0}));
}

TEST_F(BossSceneTest, AStoneHurtsOnceAShotOnlyPushesItAndItGoesPastThePlayArea) {
    LoadBossScene();
    StartAndSpawnHeroes();
    StoneAlarm_Script& lane = Lane(0);
    Stone_Script& stone = StoneOf(lane);
    const float y = lane.stoneSpawnTrf->Position().y;
    Player_Manager& party = *Player_Manager::Instance;
    party.warriorClass->transform()->SetPosition({700, y, 0});
    party.healerClass->transform()->SetPosition({400, y, 0});
    const float hp = party.healthPoint_Recent;

    lane.OnAlarm_Func();
    ASSERT_TRUE(StepUntil([&] { return stone.gameObject()->ActiveSelf(); }, 5));

    // A hero's shot: its damage is printed and it pushes, the stone rolls on.
    Ref<SceneObject> shot(
        world->Instantiate(*world->LoadTemplate("templates/game/shots/EnemyShot"), stone.transform()->Position()));
    shot->GetComponent<Shell_Script>()->Spawn_Func({.side = CharGroupType::Hero, .damage = 1e6f, .lifetime = 5});
    loop->StepFrames(3);
    EXPECT_FALSE(shot) << "the shot met the stone";
    EXPECT_TRUE(stone.IsRolling()) << "no hit points to lose";
    const float xBefore = stone.transform()->Position().x;
    stone.Damaged_Func(0, 60);
    EXPECT_NEAR(stone.transform()->Position().x, xBefore + 60, 0.01f);

    // Through the Warrior, then the Healer: one hit for the roll.
    ASSERT_TRUE(StepUntil([&] { return stone.transform()->Position().x < 300; }, 5));
    EXPECT_EQ(Count("hit", "source", "stone"), 1);
    EXPECT_FLOAT_EQ(party.healthPoint_Recent, hp - Stones().damageValue_Calc);
    EXPECT_FALSE(stone.gameObject()->GetComponent<CircleCollider2D>()->Enabled());

    // Gone at x -200, and nothing paid for it.
    ASSERT_TRUE(StepUntil([&] { return !stone.gameObject()->ActiveSelf(); }, 3));
    EXPECT_LT(stone.transform()->Position().x, Stone_Script::kLeaveX);
    EXPECT_EQ(Count("kill"), 0);
    EXPECT_EQ(Count("hit", "source", "cross"), 0);
    EXPECT_EQ(Game().gameState, GameState::Play);
    EXPECT_TRUE(lane.IsFree_Func());
}

TEST_F(BossSceneTest, AStoneMeetingAHeroInFeverHurtsNoOneYetRollsThroughTheRest) {
    LoadBossScene();
    StartAndSpawnHeroes();
    StoneAlarm_Script& lane = Lane(1);
    Stone_Script& stone = StoneOf(lane);
    const float y = lane.stoneSpawnTrf->Position().y;
    Player_Manager& party = *Player_Manager::Instance;
    party.warriorClass->SetFeverState_Func(true);
    party.warriorClass->transform()->SetPosition({700, y, 0});
    party.healerClass->transform()->SetPosition({400, y, 0});
    const float hp = party.healthPoint_Recent;

    lane.OnAlarm_Func();
    ASSERT_TRUE(StepUntil([&] { return stone.IsRolling() && stone.transform()->Position().x < 300; }, 5));
    EXPECT_EQ(Count("hit", "source", "stone"), 1) << "the Warrior only";
    EXPECT_EQ(party.healthPoint_Recent, hp);
    EXPECT_EQ(party.damagedCount, 0);
}

// A lane waits for its stone: a due stone goes to another free lane, or is
// dropped when none is free; the rolling stone is never called back.
TEST_F(BossSceneTest, AStoneGoesToAFreeLaneOnlyAndIsDroppedWhenNoneIsFree) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    Lane(0).OnAlarm_Func();
    ASSERT_TRUE(StepUntil([&] { return StoneOf(Lane(0)).IsRolling(); }, 5));
    ASSERT_FALSE(Lane(0).isStone);
    EXPECT_FALSE(Lane(0).IsFree_Func()) << "its stone still rolls";

    for (int i = 0; i < 8; ++i) {  // whatever lane the draw starts at
        if (Lane(1).isStone) break;
        Stones().OnStone_Func();
    }
    EXPECT_TRUE(Lane(1).isStone);
    const float x = StoneOf(Lane(0)).transform()->Position().x;
    Stones().OnStone_Func();  // both busy: dropped
    loop->Step();
    EXPECT_LT(StoneOf(Lane(0)).transform()->Position().x, x) << "not taken back to its start";
    EXPECT_FALSE(Lane(0).isStone);

    ASSERT_TRUE(StepUntil([&] { return !StoneOf(Lane(0)).IsRolling(); }, 5));
    EXPECT_TRUE(Lane(0).IsFree_Func());
}

TEST_F(BossSceneTest, StonesComeFromTheirLevelAndEveryLevelUpShortensTheIntervalAndGrowsTheDamage) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    StoneSystem_Manager& stones = Stones();
    EnemySpawn_Manager& esm = *EnemySpawn_Manager::Instance;
    stones.spawnLevel = esm.stageLevel + 3;
    const float growth = esm.GetLevelUpGrowthValue_Func();
    auto anyAlarm = [] {
        return Lane(0).isStone || Lane(1).isStone || StoneOf(Lane(0)).IsRolling() || StoneOf(Lane(1)).IsRolling();
    };

    // Below its level no alarm, but the values move at every level-up
    // (interval 4, 1 less a level, never below 2).
    const std::vector<float> intervals = {3, 2, 2};
    for (int up = 0; up < 3; ++up) {
        esm.LevelUp_Func();
        EXPECT_FLOAT_EQ(stones.spawnInterval_Calc, intervals[static_cast<size_t>(up)]);
        EXPECT_FLOAT_EQ(stones.damageValue_Calc,
                        stones.damageValue_Init * std::pow(growth, static_cast<float>(up + 1)));
        if (up < 2) {
            loop->StepSeconds(stones.spawnInterval_Init);
            EXPECT_FALSE(anyAlarm()) << "below its level";
        }
    }
    // From its level on: the first alarm within one interval.
    ASSERT_TRUE(StepUntil(anyAlarm, stones.spawnInterval_Calc + 0.5));
}

TEST_F(BossSceneTest, NoStoneRollsIntoAnEndedGameAndTheClearUpFadesRollingOnes) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    // Destroyed while rolling: fades out for a second, touching no one.
    Lane(0).OnAlarm_Func();
    ASSERT_TRUE(StepUntil([&] { return StoneOf(Lane(0)).IsRolling(); }, 5));
    Stones().DestroyAll_Func();
    Stone_Script& stone = StoneOf(Lane(0));
    EXPECT_FALSE(stone.IsRolling());
    EXPECT_FALSE(stone.gameObject()->GetComponent<CircleCollider2D>()->Enabled());
    loop->StepSeconds(0.5);
    EXPECT_TRUE(stone.gameObject()->ActiveSelf());
    EXPECT_LT(stone.bodyImage->GetColor().a, 1);
    loop->StepSeconds(0.7);
    EXPECT_FALSE(stone.gameObject()->ActiveSelf());

    // An alarm running when the game ends clears without a stone; none starts after.
    Lane(1).OnAlarm_Func();
    Player_Manager::Instance->Damaged_Func(1e9f);
    ASSERT_EQ(Game().gameState, GameState::Defeat);
    Stones().spawnLevel = 1;
    loop->StepSeconds(3);
    EXPECT_FALSE(StoneOf(Lane(1)).gameObject()->ActiveSelf());
    EXPECT_FALSE(Lane(1).isStone);
    EXPECT_EQ(Fills(Lane(1).lineImageArr), (std::vector<float>{0, 0}));
}

// In the game scene the warnings lie on the field, under the heroes and enemies.
// The warning is seen over everything on the field: heroes, enemies, coins and numbers.
TEST_F(PlaySceneTest, LaneWarningsDrawAboveTheFieldItsHeroesAndItsEnemies) {
    Load();
    Click("StartButton");
    CloseTutorial();
    SceneObject* enemy = EnemySpawn_Manager::Instance->SpawnMonster_Func(MonsterType::Normal);
    ASSERT_NE(enemy, nullptr);
    enemy->transform()->SetPosition({1000, 500, 0});
    loop->Step();
    const std::vector<Graphic*> order = UiRaycast::GraphicsInDrawOrder(*world);
    auto at = [&](const Graphic* g) {
        return static_cast<long>(std::find(order.begin(), order.end(), g) - order.begin());
    };
    const Player_Manager& party = *Player_Manager::Instance;
    const long field = at(world->Find("Background")->GetComponent<Graphic>());
    const long crowd = std::max({at(party.warriorClass->bodyImage.Get()), at(party.healerClass->bodyImage.Get()),
                                 at(enemy->GetComponent<Enemy_Script>()->bodyImage.Get())});
    ASSERT_LT(crowd, static_cast<long>(order.size()));
    ASSERT_FALSE(Game().alarmClassArr.empty());
    for (const Ref<StoneAlarm_Script>& lane : Game().alarmClassArr) {
        std::vector<Ref<Image>> images = lane->lineImageArr;
        images.insert(images.end(), lane->fillImageArr.begin(), lane->fillImageArr.end());
        for (const Ref<Image>& image : images) {
            const long i = at(image.Get());
            EXPECT_GT(i, field) << image->gameObject()->PathName();
            EXPECT_GT(i, crowd) << image->gameObject()->PathName();
        }
    }
}
