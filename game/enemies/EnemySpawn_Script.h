/*
 * Splits an enemy kind's numbers into _Init values, which Reflect exposes as scene data, and _Calc
 * values, which start from them in Init_Func and change with each level-up. Enemies read the
 * current values when they spawn, so a level-up leaves those already walking as they are.
 */
#pragma once
// The spawner of one enemy kind: its values at the current stage level, its
// spawn loop, and its living and reuse lists.
#include <vector>

#include "game/shared/GameEnums.h"
#include "game/shared/ILevelUp.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"

class Enemy_Script;

class EnemySpawn_Script : public engine::Component, public ILevelUp {
    BRINDLE_COMPONENT(EnemySpawn_Script, engine::Component)
public:
    MonsterType monsterType = MonsterType::Normal;
    float hpValue_Init = kUnsetFloat;
    float hpValue_Calc = 0;
    float attackValue_Init = kUnsetFloat;
    float attackValue_Calc = 0;
    float spawnInterval_Init = kUnsetFloat;
    float spawnInterval_Calc = 0;
    float spawnInterval_DecreaseTime = kUnsetFloat;
    // The lower bound of spawnInterval_Calc, not a largest decrease.
    float spawnInterval_MaxDecreaseTime = kUnsetFloat;
    // Stage level from which this kind spawns.
    int spawnLevel = kUnsetInt;
    // Speed and gold have no _Calc twin: level-ups leave them alone and enemies read them
    // directly.
    float moveSpeed_Init = kUnsetFloat;
    int goldValue_Init = kUnsetInt;
    engine::Ref<engine::SceneObject> enemyObj;

    template <class V>
    void Reflect(V& v) {
        v.Field("monsterType", monsterType);
        v.Field("hpValue_Init", hpValue_Init);
        v.Field("attackValue_Init", attackValue_Init);
        v.Field("spawnInterval_Init", spawnInterval_Init);
        v.Field("spawnInterval_DecreaseTime", spawnInterval_DecreaseTime);
        v.Field("spawnInterval_MaxDecreaseTime", spawnInterval_MaxDecreaseTime);
        v.Field("spawnLevel", spawnLevel);
        v.Field("moveSpeed_Init", moveSpeed_Init);
        v.Field("goldValue_Init", goldValue_Init);
        v.Field("enemyObj", enemyObj);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void LevelUp_Func() override;
    // Must run before GameStart_Func, since the loop waits by spawnInterval_Calc, which is 0 until
    // then.
    virtual void Init_Func(float _levelUpGrowthValue);
    virtual void GameStart_Func();
    virtual engine::SceneObject* EnemySpawn_Func();
    // Nothing to stop here: the spawn loop ends by itself once the game is no longer playing.
    void GameEnd_Func() {}
    void EnemyDie_Func(Enemy_Script* _enemy);
    std::vector<Enemy_Script*> GetEnemyClassArr_Func() const;
    std::vector<Enemy_Script*> GetDeactiveClassArr_Func() const;

protected:
    engine::Sequence EnemySpawn_Cor();
    void SetEnemyObj_Func(engine::SceneObject* _obj, MonsterType _storedType);
    void SetEnemyClass_Func(Enemy_Script* _enemy);

    // Factor for health and attack at each level-up; 1 leaves them unchanged.
    float levelUpGrowthValue = 1;
    std::vector<engine::Ref<Enemy_Script>> enemyClassList_Active;
    // Holds enemies from the start of their death, so an entry is reusable only once its object is
    // inactive.
    std::vector<engine::Ref<Enemy_Script>> enemyClassList_Deactive;
};
