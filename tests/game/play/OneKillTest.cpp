// One kill, end to end, on a small scene: the Warrior's slash damages an
// enemy to death; its gold (value x bonus) reaches the party; its orb drifts
// left until the Healer picks it up for mana.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/enemies/ManaShell_Script.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/CoinCurve_Manager.h"
#include "game/presentation/UserInterface_Manager.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;
using game_test::PlaySceneTest;

TEST_F(PlaySceneTest, ASlashKillsAnEnemyWhoseGoldAndOrbReachTheParty) {
    Load(Fixture("OneKill"));
    StartAndSpawnHeroes();
    Player_Manager& party = *Player_Manager::Instance;
    party.goldBonus = 2;
    const float manaBefore = party.mana_Recent;
    Warrior_Script& warrior = *party.warriorClass;
    Healer_Script& healer = *party.healerClass;
    healer.transform()->SetPosition({300, 200, 0});  // out of the enemy's way for now

    // An enemy of one slash's worth of hit points, walking into the Warrior's reach.
    SceneObject* o = EnemySpawn_Manager::Instance->SpawnMonster_Func(MonsterType::Normal);
    ASSERT_NE(o, nullptr);
    auto* enemy = o->GetComponent<Enemy_Script>();
    Vector3 w = warrior.transform()->Position();
    enemy->transform()->SetPosition({w.x + 260, w.y, 0});
    ASSERT_LE(enemy->HealthPoint(), warrior.attackDamage());
    const int goldValue = enemy->goldValue;

    ASSERT_TRUE(StepUntil([&] { return enemy->IsDying(); }, 10));
    EXPECT_EQ(Count("kill", "kind", "Normal"), 1);
    EXPECT_EQ(EnemySpawn_Manager::Instance->monsterKillCount, 1);
    EXPECT_EQ(EnemySpawn_Manager::Instance->gainGoldTotal, 2.0f * goldValue);
    ASSERT_TRUE(StepUntil([&] { return party.GetGold_Func() > 0; }, 5));
    EXPECT_EQ(party.GetGold_Func(), 2.0f * goldValue);
    EXPECT_EQ(party.healthPoint_Recent, party.healthPoint_Max) << "killed before it reached the party";

    // The body fades for a second, then waits in its spawner's reuse list.
    ASSERT_TRUE(StepUntil([&] { return !o->ActiveSelf(); }, 2));
    EnemySpawn_Script* spawner = EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Normal);
    EXPECT_EQ(spawner->GetDeactiveClassArr_Func().size(), 1u);
    EXPECT_TRUE(spawner->GetEnemyClassArr_Func().empty());

    // The orb it left drifts left; the Healer steps into its path and takes it.
    std::vector<ManaShell_Script*> orbs = EnemySpawn_Manager::Instance->GetManaShellList_Func();
    ASSERT_EQ(orbs.size(), 1u);
    Ref<ManaShell_Script> orb(orbs[0]);
    const float x0 = orb->transform()->Position().x;
    loop->StepSeconds(1);
    ASSERT_TRUE(orb);
    const Vector3 at = orb->transform()->Position();
    EXPECT_LT(at.x, x0);
    healer.transform()->SetPosition({at.x - 150, at.y, 0});
    ASSERT_TRUE(StepUntil([&] { return !orb || !orb->IsCollectable(); }, 5));
    EXPECT_EQ(party.mana_Recent, std::min(party.mana_Max, manaBefore + party.manaUpValue));
    EXPECT_EQ(Count("orb"), 1);
    EXPECT_TRUE(EnemySpawn_Manager::Instance->GetManaShellList_Func().empty());
    loop->StepSeconds(1);
    EXPECT_FALSE(orb) << "the pickup animation ends with the orb gone";
    EXPECT_EQ(Count("orb"), 1);
}

namespace {

// An enemy killed where it stands, leaving its coins and its orb.
Enemy_Script* KillAt(Vector3 at) {
    SceneObject* o = EnemySpawn_Manager::Instance->SpawnMonster_Func(MonsterType::Normal);
    auto* enemy = o->GetComponent<Enemy_Script>();
    enemy->transform()->SetPosition(at);
    enemy->Die_Func(false);
    return enemy;
}

int FlyingCoins() {
    int n = 0;
    for (Transform* t : CoinCurve_Manager::Instance->curveObjGroupTrf->Parent()->Children()) {
        n += t->gameObject()->ActiveSelf() && t->gameObject()->GetComponent<Curve_Script>() != nullptr;
    }
    return n;
}

}  // namespace

// The kill's gold flies as coins to the HUD's gold counter: nothing is credited
// at the kill; the whole value is credited once, when the slowest coin of the
// group lands, and the counter then counts up to it.
TEST_F(PlaySceneTest, AKillsGoldIsCreditedWhenItsSlowestCoinLands) {
    Load(Fixture("OneKill"));
    StartAndSpawnHeroes();
    Player_Manager& party = *Player_Manager::Instance;
    CoinCurve_Manager& coins = *CoinCurve_Manager::Instance;
    UserInterface_Manager& hud = *UserInterface_Manager::Instance;
    party.goldBonus = 1.5f;

    Enemy_Script* enemy = KillAt({1200, 500, 0});
    const float gold = 1.5f * static_cast<float>(enemy->goldValue);
    const int n = party.GetNum_CurveCoin_Func(gold);
    ASSERT_GE(n, 2) << "the scene's thresholds fly several coins for this kill";
    float slowest = 0;
    for (int i = 0; i < n; ++i) slowest = std::max(slowest, coins.curveTimeArr[static_cast<size_t>(i)]);
    const double killedAt = Time::GameTimePrecise();
    EXPECT_EQ(party.GetGold_Func(), 0) << "not credited at the kill";
    EXPECT_EQ(FlyingCoins(), n);

    ASSERT_TRUE(StepUntil([&] { return party.GetGold_Func() > 0; }, 5));
    EXPECT_NEAR(Time::GameTimePrecise() - killedAt, slowest, 1.5 / 60);
    EXPECT_EQ(party.GetGold_Func(), gold);
    EXPECT_EQ(Count("gold"), 1);
    loop->StepSeconds(0.1);
    EXPECT_EQ(FlyingCoins(), 0) << "every coin is back in the idle group";
    EXPECT_EQ(static_cast<int>(coins.curveObjGroupTrf->Children().size()), n);

    loop->StepSeconds(1);
    EXPECT_EQ(hud.goldText->GetText(), std::to_string(static_cast<int>(gold)));
    EXPECT_EQ(party.GetGold_Func(), gold) << "credited once";
}

// A charged magnet calls every orb on the field to the Healer, who picks them
// up; a release before the charge is full calls none.
TEST_F(PlaySceneTest, AChargedMagnetCallsEveryOrbToTheHealer) {
    Load(Fixture("OneKill"));
    StartAndSpawnHeroes();
    Player_Manager& party = *Player_Manager::Instance;
    Healer_Script& healer = *party.healerClass;
    party.warriorClass->transform()->SetPosition({300, 900, 0});
    party.mana_Recent = 0;
    KillAt({1500, 300, 0});
    KillAt({1700, 700, 0});
    loop->StepSeconds(0.5);  // the orbs have grown and drift
    ASSERT_EQ(EnemySpawn_Manager::Instance->GetManaShellList_Func().size(), 2u);
    const float y0 = EnemySpawn_Manager::Instance->GetManaShellList_Func()[0]->transform()->Position().y;

    InputSystem& input = InputSystem::Of(*world);
    const Vector3 h = healer.transform()->Position();
    input.Down(1, {h.x, h.y});
    loop->StepSeconds(healer.magneticCastTime / 2);
    input.Up(1);
    loop->StepSeconds(1);
    ASSERT_EQ(EnemySpawn_Manager::Instance->GetManaShellList_Func().size(), 2u) << "a half charge calls nothing";
    EXPECT_FLOAT_EQ(EnemySpawn_Manager::Instance->GetManaShellList_Func()[0]->transform()->Position().y, y0);

    input.Down(1, {h.x, h.y});
    loop->StepSeconds(healer.magneticCastTime + 0.1);
    input.Up(1);
    ASSERT_TRUE(StepUntil([] { return EnemySpawn_Manager::Instance->GetManaShellList_Func().empty(); }, 3));
    EXPECT_EQ(Count("orb"), 2);
    EXPECT_FLOAT_EQ(party.mana_Recent, std::min(party.mana_Max, 2 * party.manaUpValue));
    EXPECT_EQ(
        UserInterface_Manager::Instance->manaText->GetText(),
        std::to_string(static_cast<int>(party.mana_Recent)) + " / " + std::to_string(static_cast<int>(party.mana_Max)));
}
