// The boss stages of a game: which boss comes when, what its kills and its
// crossing do, and its hit-point bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/Boss_FrontAttack_Script.h"
#include "game/enemies/Boss_Laser_Script.h"
#include "game/enemies/Boss_Missile_Script.h"
#include "game/enemies/Boss_RoundAttack_Script.h"
#include "game/enemies/Boss_WhirlWind_Script.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/party/Player_Manager.h"
#include "platform/loop/Time.h"
#include "tests/game/bosses/BossSceneFixture.h"

using namespace engine;
using Brindle::SDK::Ads::AdType;
using game_test::BossSceneTest;

namespace {

// The last entry of the boss spawner's living list, or null while it is empty, so a test can poll
// it until a boss comes.
BossEnemy_Script* LivingBoss() {
    EnemySpawn_Script* spawner = EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Boss);
    std::vector<Enemy_Script*> live = spawner->GetEnemyClassArr_Func();
    return live.empty() ? nullptr : dynamic_cast<BossEnemy_Script*>(live.back());
}

// One point more than it has left, so a single hit is enough, and with no push.
void KillEnemy(Enemy_Script* e) { e->Damaged_Func(e->HealthPoint() + 1, 0); }

}  // namespace

TEST_F(BossSceneTest, FiveBossesInTheirTemplatesOrderThePauseAfterEachOfTheFirstFourKillsAndTheFifthWins) {
    LoadBossScene([](nlohmann::json& scene) {
        // Levels every 0.5 s and bosses from level 2 bring all five within a short run.
        FastLevels(scene);
        ComponentOf(scene, 3004, "BossSpawn_Manager")["spawnLevel"] = 2;
    });
    StartAndSpawnHeroes();
    ParkHeroes();
    EnemySpawn_Manager& esm = *EnemySpawn_Manager::Instance;

    // Each boss's own class tells its template apart.
    const std::vector<std::function<bool(BossEnemy_Script*)>> isKind = {
        [](BossEnemy_Script* b) { return dynamic_cast<Boss_FrontAttack_Script*>(b) != nullptr; },
        [](BossEnemy_Script* b) { return dynamic_cast<Boss_RoundAttack_Script*>(b) != nullptr; },
        [](BossEnemy_Script* b) { return dynamic_cast<Boss_Laser_Script*>(b) != nullptr; },
        [](BossEnemy_Script* b) { return dynamic_cast<Boss_Missile_Script*>(b) != nullptr; },
        [](BossEnemy_Script* b) { return dynamic_cast<Boss_WhirlWind_Script*>(b) != nullptr; },
    };
    // k is both the template expected next and the number of kills so far, which is why the ad
    // count and the kill count below are k + 1.
    for (int k = 0; k < BossSpawn_Manager::kBossNum; ++k) {
        SCOPED_TRACE("boss " + std::to_string(k + 1));
        ASSERT_TRUE(StepUntil([] { return LivingBoss() != nullptr; }, 10));
        BossEnemy_Script* boss = LivingBoss();
        EXPECT_TRUE(isKind[static_cast<size_t>(k)](boss));
        EXPECT_EQ(boss->HealthPoint(), boss->HealthPoint_Max()) << "the template's hit points, not the spawner's";
        EXPECT_EQ(boss->transform()->Parent(), esm.bossSpawnGroup.Get());
        EXPECT_EQ(Count("bossSpawn", "index", k), 1);
        // The first boss comes at level 2 and the fifth at level 6, the same list
        // GetBossLevels_Func gives at the end.
        EXPECT_EQ(esm.stageLevel, 2 + k) << "one level apart, counted only while no boss lives";
        EXPECT_TRUE(esm.isBossArrive);

        // While it lives the stage timer stands still (here 10 level-up intervals).
        boss->transform()->SetPosition({1500, boss->transform()->Position().y, 0});
        loop->StepSeconds(5);
        EXPECT_EQ(esm.stageLevel, 2 + k);
        // Refilled for every boss, so that the damage of five long waits cannot add up to a lost
        // game.
        Player_Manager::Instance->healthPoint_Recent = Player_Manager::Instance->healthPoint_Max;

        KillEnemy(boss);
        EXPECT_FALSE(esm.isBossArrive);
        EXPECT_EQ(Bosses().BossKillCount(), k + 1);
        if (k < 4) {
            EXPECT_FALSE(options->IsOpen()) << "not at once";
            // Twice the 0.1 s delay of the pause, to be clear of its edge.
            loop->StepSeconds(0.2);
            EXPECT_TRUE(options->IsOpen()) << "0.1 s after the kill";
            EXPECT_EQ(Time::TimeScale(), 0);
            ASSERT_EQ(ads->requests.size(), static_cast<size_t>(k + 1));
            EXPECT_EQ(ads->requests.back(), AdType::Interstitial);
            // The pause holds the time scale at 0, so the game is resumed before the loop waits
            // for the next boss.
            options->OnResume_Func();
            EXPECT_EQ(Game().gameState, GameState::Play);
        } else {
            EXPECT_EQ(Game().gameState, GameState::Victory) << "the fifth kill wins at once";
            // Waits well past the pause delay, so a panel or ad still due from the fifth kill
            // would show up here.
            loop->StepSeconds(0.5);
            EXPECT_FALSE(options->IsOpen());
            EXPECT_EQ(std::count(ads->requests.begin(), ads->requests.end(), AdType::Interstitial), 4);
        }
    }
    EXPECT_EQ(Count("kill", "kind", "Boss"), 5);
    EXPECT_EQ(Count("gameEnd", "bossKills", 5), 1);
    EXPECT_EQ(Count("gameEnd", "kills", 5), 1) << "the fifth kill is in the game's totals";
    EXPECT_EQ(Bosses().GetBossLevels_Func(), (std::vector<int>{2, 3, 4, 5, 6})) << "the levels the scene set";
}

TEST_F(BossSceneTest, ABossThatCrossesTheLineLosesTheGameWithoutCountingAKill) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    // Only 20 to the right of the line, so the walk across fits well into the 5 s below.
    BossEnemy_Script* boss = SpawnBoss(0, {Enemy_Script::kLimitX + 20, 500});
    // Waits for any end of play and not for Defeat itself, so a wrong outcome fails on the next
    // line instead of by timeout.
    ASSERT_TRUE(StepUntil([&] { return Game().gameState != GameState::Play; }, 5));
    EXPECT_EQ(Game().gameState, GameState::Defeat);
    EXPECT_EQ(Player_Manager::Instance->healthPoint_Recent, 0);
    // Told apart from an enemy's crossing, and announced with the stage it reached.
    EXPECT_EQ(Count("hit", "source", "bossAtLine"), 1);
    EXPECT_EQ(Count("hit", "source", "cross"), 0);
    EXPECT_EQ(Count("bossAtLine"), 1);
    EXPECT_EQ(Bosses().BossKillCount(), 0);
    EXPECT_EQ(Count("kill"), 0);
    EXPECT_FALSE(EnemySpawn_Manager::Instance->isBossArrive);
    // It goes through dying like a killed boss, yet neither the boss count nor the kill events
    // above have moved.
    EXPECT_TRUE(boss->IsDying());
}

// A boss walking to the line is announced once, while the Warrior still has
// the warning's seconds to stand in its way.
TEST_F(BossSceneTest, ABossNearingTheLineIsAnnouncedEarlyEnoughToStopIt) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    BossEnemy_Script* boss = SpawnBoss(0, {Enemy_Script::kLimitX + 900, 500});
    // The distance walked in the warning time: at a speed of 40 and 10 s the warning is due 400 to
    // the right of the line. That distance has to stay below the 900 the boss starts from, or the
    // warning would be overdue at the spawn.
    const float warnAt = Enemy_Script::kLimitX + boss->moveSpeed * boss->lineWarningSeconds;
    ASSERT_GT(boss->lineWarningSeconds, 5) << "a warning a hand can act on";
    ASSERT_TRUE(StepUntil([&] { return Count("bossWarning") > 0; }, 60));
    EXPECT_LE(boss->transform()->Position().x, warnAt + 1);
    // Allows a lag of 0.1 s of walking, about six frames. The time check below grants the same 0.1
    // s.
    EXPECT_GE(boss->transform()->Position().x, warnAt - boss->moveSpeed * 0.1f) << "told as soon as it was due";
    double warned = Time::GameTimePrecise();
    ASSERT_TRUE(StepUntil([&] { return Count("bossAtLine") > 0; }, 60));
    EXPECT_GE(Time::GameTimePrecise() - warned, boss->lineWarningSeconds - 0.1);
    EXPECT_EQ(Count("bossWarning"), 1);
    EXPECT_EQ(Game().gameState, GameState::Defeat);
}

// The traps of a kill: a boss killed close to the line dies once and does not
// cross in its fade; a game lost within the pause delay gets neither panel nor ad.
TEST_F(BossSceneTest, AKillNearTheLineIsOneDeathAndAGameLostMeanwhileGetsNoPanelNorAd) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    // 3 to the right of the line, so the drift of the fade carries the dead boss toward it and a
    // crossing check that ignored death would fire.
    BossEnemy_Script* boss = SpawnBoss(0, {Enemy_Script::kLimitX + 3, 500});
    loop->Step();  // its walk has begun
    KillEnemy(boss);
    loop->StepSeconds(1.5);  // the whole fade, drifting toward the line
    EXPECT_EQ(Count("hit", "source", "cross"), 0);
    EXPECT_EQ(Count("bossAtLine"), 0);
    EXPECT_EQ(Count("kill", "kind", "Boss"), 1);
    EXPECT_EQ(Bosses().BossKillCount(), 1);
    // Two entries here would mean that one boss was retired twice.
    EXPECT_EQ(
        EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Boss)->GetDeactiveClassArr_Func().size(),
        1u);
    ASSERT_TRUE(options->IsOpen());
    // Closes the first kill's panel, so that the closed panel checked at the end speaks for the
    // second kill alone.
    options->OnResume_Func();

    // One kill is counted by now, so template 1 is already in the slot the spawner takes. No step
    // is run between this kill and the party's fall, which puts the defeat inside the pause delay.
    KillEnemy(SpawnBoss(1, {1500, 500}));
    Player_Manager::Instance->Damaged_Func(1e9f);  // the party falls before the pause comes
    ASSERT_EQ(Game().gameState, GameState::Defeat);
    loop->StepSeconds(0.5);
    EXPECT_FALSE(options->IsOpen());
    EXPECT_EQ(std::count(ads->requests.begin(), ads->requests.end(), AdType::Interstitial), 1)
        << "only the first kill's";
}

TEST_F(BossSceneTest, TheBarFollowsEveryHitAndTheBossIsNeverPushed) {
    LoadBossScene();
    StartAndSpawnHeroes();
    ParkHeroes();
    BossEnemy_Script* boss = SpawnBoss(0, {1500, 500});
    Image* bar = boss->hpImage.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->FillAmount(), 1);
    const float max = boss->HealthPoint_Max();

    const float x = boss->transform()->Position().x;
    // A quarter of the hit points together with a push of 80; the position has to stay exactly
    // equal, not just close.
    boss->Damaged_Func(max / 4, 80);
    EXPECT_EQ(boss->transform()->Position().x, x) << "no push on a boss";
    loop->StepSeconds(0.2);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4);
    // A hit with push but no damage must leave the bar where it was.
    boss->Damaged_Func(0, 80);
    loop->StepSeconds(0.2);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4);
    // Three quarters are left, so this hit overshoots by a quarter of the maximum. The bar has to
    // stop at 0 and not run to -0.25.
    boss->Damaged_Func(max, 0);  // the killing hit empties it
    loop->StepSeconds(0.2);
    EXPECT_EQ(bar->FillAmount(), 0);
    EXPECT_TRUE(boss->IsDying());
}
