// One kill, end to end, on a small scene: the Warrior's slash damages an
// enemy to death; its gold (value x bonus) reaches the party; its orb drifts
// left until the Healer picks it up for mana.
#include <gtest/gtest.h>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/party/ManaShell_Script.h"
#include "game/party/Player_Manager.h"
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
