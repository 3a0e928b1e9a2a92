/*
 * Spawns one kind of enemy in a loop and recycles the dead ones. Init_Func resets the calculated
 * values and registers for level-ups; GameStart_Func then starts the loop, which idles until the
 * stage level is high enough. A spawn takes an inactive enemy from the reuse list or copies the
 * template, places it, initialises it and puts it on the active list. EnemyDie_Func moves it to
 * the reuse list when its death begins, so an enemy listed there may still be fading out.
 */
#include "game/enemies/EnemySpawn_Script.h"

#include <algorithm>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/shared/GameContext.h"
#include "platform/core/World.h"
#include "platform/runtime/Random.h"

using namespace engine;

// The component test runs only when a template is set, so an empty enemyObj passes here;
// EnemySpawn_Func then returns null for it.
void EnemySpawn_Script::CheckSceneData_Func(SceneCheck& check) {
    if (SceneObject* t = enemyObj.Get()) {
        check.Require(t->GetComponent<Enemy_Script>() != nullptr, "enemyObj", "the template has no enemy component");
    }
    // This value is the floor of the spawn interval, so a positive one keeps the loop waiting
    // between spawns after any number of level-ups.
    check.Require(!(spawnInterval_MaxDecreaseTime <= 0), "spawnInterval_MaxDecreaseTime", "must be above 0");
}

void EnemySpawn_Script::Init_Func(float _levelUpGrowthValue) {
    enemyClassList_Active.clear();
    enemyClassList_Deactive.clear();
    levelUpGrowthValue = _levelUpGrowthValue;
    hpValue_Calc = hpValue_Init;
    attackValue_Calc = attackValue_Init;
    spawnInterval_Calc = spawnInterval_Init;
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) esm->AddLevelUpInterface_Func(this);
}

void EnemySpawn_Script::GameStart_Func() { StartSequence(this, EnemySpawn_Cor()); }

void EnemySpawn_Script::LevelUp_Func() {
    hpValue_Calc *= levelUpGrowthValue;
    attackValue_Calc *= levelUpGrowthValue;
    // The interval shrinks by a fixed step, not by the growth factor, and stops at the floor: 1.1
    // with a step of 0.3 and a floor of 1 gives max(0.8, 1) = 1.
    spawnInterval_Calc = std::max(spawnInterval_Calc - spawnInterval_DecreaseTime, spawnInterval_MaxDecreaseTime);
}

Sequence EnemySpawn_Script::EnemySpawn_Cor() {
    while (GameContext::Current().IsPlaying()) {
        EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
        if (!esm) co_return;
        if (esm->stageLevel < spawnLevel) {
            co_await Wait::NextFrame();
        } else {
            EnemySpawn_Func();
            // The interval is read anew on each pass, so a level-up during a wait first shows in
            // the wait after it.
            co_await Wait::Seconds(spawnInterval_Calc);
        }
    }
}

SceneObject* EnemySpawn_Script::EnemySpawn_Func() {
    Enemy_Script* enemy = nullptr;
    for (auto it = enemyClassList_Deactive.begin(); it != enemyClassList_Deactive.end(); ++it) {
        Enemy_Script* e = it->Get();
        // A dying enemy is listed before its fade ends and is still active; taking it now would
        // cut the fade short.
        if (e && !e->gameObject()->ActiveSelf()) {
            enemy = e;
            // Erasing invalidates the iterator, so the loop has to end right here.
            enemyClassList_Deactive.erase(it);
            break;
        }
    }
    MonsterType stored;
    if (enemy) {
        stored = enemy->monsterType;
        enemy->gameObject()->SetActive(true);
    } else {
        SceneObject* prototype = enemyObj.Get();
        if (!prototype) return nullptr;
        SceneObject* copy = world().Instantiate(*prototype);
        enemy = copy->GetComponent<Enemy_Script>();
        // A copy without an enemy component is returned as it is, neither placed nor listed.
        if (!enemy) return copy;
        stored = enemy->monsterType;
    }
    SetEnemyObj_Func(enemy->gameObject(), stored);
    SetEnemyClass_Func(enemy);
    return enemy->gameObject();
}

// The first marker gives x and the two markers bound a random y: (900, 100) and (900, 400) give x
// 900 and y between 100 and 400. A boss takes its y from bossSpawnPos when that is set. Without
// two usable markers the object stays where it is.
void EnemySpawn_Script::SetEnemyObj_Func(SceneObject* _obj, MonsterType _storedType) {
    EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
    if (!esm || esm->enemySpawnPosArr.size() < 2) return;
    Transform* p0 = esm->enemySpawnPosArr[0].Get();
    Transform* p1 = esm->enemySpawnPosArr[1].Get();
    if (!p0 || !p1) return;
    float x = p0->Position().x;
    float y;
    if (_storedType == MonsterType::Boss && esm->bossSpawnPos) {
        y = esm->bossSpawnPos->Position().y;
    } else {
        y = Random::Default().Range(p0->Position().y, p1->Position().y);
    }
    _obj->transform()->SetPosition({x, y, 0});
    _obj->transform()->SetLocalEulerAngles({0, 0, 0});
}

void EnemySpawn_Script::SetEnemyClass_Func(Enemy_Script* _enemy) {
    // The spawner is set before the enemy starts its life, because Die_Func reports the death
    // through it.
    _enemy->SetSpawner_Func(this);
    _enemy->Init_Func();
    _enemy->Spawn_Func();
    enemyClassList_Active.emplace_back(_enemy);
    EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
    if (!esm) return;
    Transform* group =
        _enemy->monsterType == MonsterType::Boss ? esm->bossSpawnGroup.Get() : esm->enemySpawnGroup.Get();
    if (group) _enemy->transform()->SetParent(group, true);
}

// Besides the dead enemy, this drops active entries whose enemy no longer exists.
void EnemySpawn_Script::EnemyDie_Func(Enemy_Script* _enemy) {
    auto& live = enemyClassList_Active;
    live.erase(
        std::remove_if(live.begin(), live.end(), [&](const Ref<Enemy_Script>& r) { return r.Get() == _enemy || !r; }),
        live.end());
    for (auto& r : enemyClassList_Deactive) {
        if (r.Get() == _enemy) return;  // already waiting for reuse
    }
    enemyClassList_Deactive.emplace_back(_enemy);
}

std::vector<Enemy_Script*> EnemySpawn_Script::GetEnemyClassArr_Func() const {
    std::vector<Enemy_Script*> out;
    for (auto& r : enemyClassList_Active) {
        if (Enemy_Script* e = r.Get()) out.push_back(e);
    }
    return out;
}

std::vector<Enemy_Script*> EnemySpawn_Script::GetDeactiveClassArr_Func() const {
    std::vector<Enemy_Script*> out;
    for (auto& r : enemyClassList_Deactive) {
        if (Enemy_Script* e = r.Get()) out.push_back(e);
    }
    return out;
}

GAME_SCENE_CHECKED(EnemySpawn_Script)
BRINDLE_REGISTER(EnemySpawn_Script)
