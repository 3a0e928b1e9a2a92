/*
 * Runs a boss that carries a spinning blade and calls in minions. Spawn_Func arms the blade and
 * starts two sequences: one turns the blade at each physics step, the other brings in groups
 * through EnemySpawn_Manager. Both loops test isDying and so end by themselves; the minion loop
 * also ends when play is over. Die_Func hides the blade before the base class handles the death.
 */
#include "game/enemies/Boss_WhirlWind_Script.h"

#include <algorithm>
#include <cmath>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/shared/GameContext.h"
#include "game/shared/Shell_Script.h"
#include "platform/core/World.h"
#include "platform/runtime/Random.h"

using namespace engine;

namespace {
constexpr MonsterType kMinionKinds[] = {MonsterType::Normal, MonsterType::Speed, MonsterType::Range};
}

void Boss_WhirlWind_Script::CheckSceneData_Func(SceneCheck& check) {
    BossEnemy_Script::CheckSceneData_Func(check);
    check.Require(!(spawnInterval1 <= 0), "spawnInterval1", "must be above 0");
    check.Require(!(spawnInterval2 < 0), "spawnInterval2", "must not be negative");
    check.Require(!(minionSpacing < 0), "minionSpacing", "must not be negative");
    if (Shell_Script* blade = shellClass.Get()) {
        check.Require(blade->transform()->Parent() == transform(), "shellClass",
                      "the blade must be a child of the boss");
    }
}

void Boss_WhirlWind_Script::Spawn_Func() {
    BossEnemy_Script::Spawn_Func();
    if (Shell_Script* blade = shellClass.Get()) {
        blade->gameObject()->SetActive(true);
        ShotDef spin;
        spin.side = CharGroupType::Enemy;
        spin.damage = m_attackDamage;
        spin.passesThrough = true;
        spin.parent = transform();
        spin.lifetime = kBladeTime;
        spin.source = HitSource::Boss;
        blade->Spawn_Func(spin);
        StartSequence(this, WhirlWind_Cor());
    }
    // Outside the blade branch, so a boss without a blade still calls in minions.
    StartSequence(this, Spawn_Cor());
}

void Boss_WhirlWind_Script::Die_Func(bool _isReached) {
    if (isDying) return;
    // A dying boss hurts no one: the blade goes with the death.
    if (Shell_Script* blade = shellClass.Get()) blade->gameObject()->SetActive(false);
    BossEnemy_Script::Die_Func(_isReached);
}

bool Boss_WhirlWind_Script::IsSpawning_Func() const { return !isDying && GameContext::Current().IsPlaying(); }

Sequence Boss_WhirlWind_Script::WhirlWind_Cor() {
    Shell_Script* blade = shellClass.Get();
    if (!blade) co_return;
    Ref<Shell_Script> bladeRef(blade);
    // The local x and y read here are written back at each step, which holds the blade at its
    // starting offset whatever else moves it.
    Vector3 at = blade->transform()->LocalPosition();
    while (!isDying) {
        Shell_Script* b = bladeRef.Get();
        if (!b) co_return;
        b->transform()->SetLocalPosition({at.x, at.y, 0});
        Vector3 e = b->transform()->LocalEulerAngles();
        // A speed of 10 makes a full turn in 36 physics steps.
        b->transform()->SetLocalEulerAngles({e.x, e.y, e.z + whirlwindSpeed});
        co_await Wait::FixedStep();
    }
}

// Spreads the group evenly about the entry height: at y = 100 with a spacing of 50 the three enter
// at 50, 100 and 150, and _index picks one. The adjustment below shifts the whole group, so the
// spacing is kept.
Vector3 Boss_WhirlWind_Script::MinionEntry_Func(int _index) const {
    Vector3 at = spawnPos ? spawnPos->Position() : transform()->Position();
    // A NaN spacing counts as 0, which puts the whole group at one height.
    float spacing = std::isnan(minionSpacing) ? 0.0f : minionSpacing;
    float first = at.y - spacing * static_cast<float>(kGroupNum - 1) / 2;
    float last = first + spacing * static_cast<float>(kGroupNum - 1);
    // The group kept between the heights where ordinary enemies enter.
    EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
    if (esm && esm->enemySpawnPosArr.size() >= 2 && esm->enemySpawnPosArr[0] && esm->enemySpawnPosArr[1]) {
        float a = esm->enemySpawnPosArr[0]->Position().y, b = esm->enemySpawnPosArr[1]->Position().y;
        float low = std::min(a, b), high = std::max(a, b);
        // A group taller than the band is centred on it: a band of 0 to 80 and a span of 100 give
        // first = -10 and last = 90.
        if (last - first > high - low) {
            first = (low + high) / 2 - (last - first) / 2;
        } else if (first < low) {
            first = low;
        } else if (last > high) {
            // With a band of 0 to 120 and last at 150, first drops from 50 to 20.
            first -= last - high;
        }
    }
    return {at.x, first + spacing * static_cast<float>(_index), 0};
}

Sequence Boss_WhirlWind_Script::Spawn_Cor() {
    co_await Wait::Seconds(spawnInterval1);
    while (IsSpawning_Func()) {
        // Drawn once per group, so its minions share one kind.
        MonsterType kind = kMinionKinds[Random::Default().Range(0, 3)];
        // Tested again before each minion, because the boss or the game may have ended during the
        // wait.
        for (int i = 0; i < kGroupNum && IsSpawning_Func(); ++i) {
            EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
            if (!esm) co_return;
            SceneObject* minion = esm->SpawnMonster_Func(kind);
            Vector3 at = MinionEntry_Func(i);
            if (SceneObject* prototype = spawnEffectObj.Get()) {
                SceneObject* effect = world().Instantiate(*prototype, at, esm->bossSpawnGroup.Get());
                effect->SetActive(true);
            }
            // Replaces the position from the ordinary spawn with the minion's lane. When no minion
            // came, the effect and the wait still happen.
            if (minion) minion->transform()->SetPosition({at.x, at.y, 0});
            co_await Wait::Seconds(spawnInterval2);
        }
        // Adds to the wait after the last minion: intervals of 4 and 0.5 seconds leave 4.5 seconds
        // between that minion and the next group.
        co_await Wait::Seconds(spawnInterval1);
    }
}

GAME_SCENE_CHECKED(Boss_WhirlWind_Script)
BRINDLE_REGISTER(Boss_WhirlWind_Script)
