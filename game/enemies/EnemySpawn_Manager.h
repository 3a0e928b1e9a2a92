#pragma once
// The enemy side of a game: one spawner per kind, the stage level rising with
// play time, the bookkeeping of every death (gold, kills and an orb for a kill;
// party damage for a crossing) and the registry of the orbs on the field.
#include <map>
#include <vector>

#include "game/shared/GameEnums.h"
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"

class EnemySpawn_Script;
class Enemy_Script;
class ManaShell_Script;
class ILevelUp;

class EnemySpawn_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(EnemySpawn_Manager, engine::Component)
public:
    inline static engine::Ref<EnemySpawn_Manager> Instance;

    std::vector<engine::Ref<engine::Transform>> enemySpawnPosArr;
    engine::Ref<engine::Transform> bossSpawnPos;
    engine::Ref<engine::Transform> enemySpawnGroup;
    engine::Ref<engine::Transform> bossSpawnGroup;
    engine::Ref<engine::SceneObject> manaShellObj;
    int stageLevel = 1;
    int stageLevel_Max = kUnsetInt;
    float impactDamage = kUnsetFloat;
    // The party damage of a boss that crosses: more than any party holds.
    float bossImpactDamage = kUnsetFloat;
    bool isBossArrive = false;
    std::vector<engine::Ref<engine::SceneObject>> enemySpawnObjArr;
    int monsterKillCount = 0;
    float gainGoldTotal = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("enemySpawnPosArr", enemySpawnPosArr);
        v.Field("bossSpawnPos", bossSpawnPos);
        v.Field("enemySpawnGroup", enemySpawnGroup);
        v.Field("bossSpawnGroup", bossSpawnGroup);
        v.Field("manaShellObj", manaShellObj);
        v.Field("stageLevel_Max", stageLevel_Max);
        v.Field("levelUpInterval", levelUpInterval);
        v.Field("levelUpGrowthValue", levelUpGrowthValue);
        v.Field("impactDamage", impactDamage);
        v.Field("bossImpactDamage", bossImpactDamage);
        v.Field("enemySpawnObjArr", enemySpawnObjArr);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // IGameManger
    void Init_Func() override;
    void GameStart_Func() override;
    void GameEnd_Func() override {}

    // A kill: its coins fly, it is counted and drops an orb (not a gold enemy's).
    void Kill_Func(const Kill& _kill);
    // A crossing: the party takes its blow and the line bursts.
    void LineCrossed_Func(const LineCrossed& _cross);
    void LevelUp_Func();
    void AddLevelUpInterface_Func(ILevelUp* _receiver);
    EnemySpawn_Script* GetEnemySpawnClass_Func(MonsterType _kind) const;
    std::vector<EnemySpawn_Script*> GetEnemySpawnClassAll_Func() const;
    std::vector<Enemy_Script*> GetEnemyClassAll_Func() const;
    engine::SceneObject* SpawnMonster_Func(MonsterType _kind);
    float GetLevelUpGrowthValue_Func() const { return levelUpGrowthValue; }
    float GetLevelUpInterval_Func() const { return levelUpInterval; }
    void ManaShellRemove_Func(ManaShell_Script* _orb);
    // The healer's magnet: every orb flies to it.
    void OrbsCalled_Func(const OrbsCalled& _call);
    std::vector<ManaShell_Script*> GetManaShellList_Func() const;

private:
    void Init_SpawnClass_Func();
    engine::Sequence PlayTime_Cor();

    float levelUpInterval = kUnsetFloat;
    float levelUpGrowthValue = kUnsetFloat;
    std::vector<engine::Ref<EnemySpawn_Script>> enemySpawnClassArr;
    std::map<MonsterType, engine::Ref<EnemySpawn_Script>> enemySpawnClassDic;
    std::vector<engine::Ref<engine::Component>> iLevelUpList;  // each one an ILevelUp
    std::vector<engine::Ref<ManaShell_Script>> manaShellClassList;
};
