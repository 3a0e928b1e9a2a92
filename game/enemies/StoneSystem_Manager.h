#pragma once
// Rolling stones: from spawnLevel on, every spawnInterval_Calc seconds a free
// lane at random runs its alarm and launches its stone. Level-ups shorten the
// interval and grow the damage, whether or not stones have started.
#include <vector>

#include "game/enemies/StoneAlarm_Script.h"
#include "game/shared/IGameManger.h"
#include "game/shared/ILevelUp.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"

class StoneSystem_Manager : public engine::Component, public IGameManger, public ILevelUp {
    BRINDLE_COMPONENT(StoneSystem_Manager, engine::Component)
public:
    inline static engine::Ref<StoneSystem_Manager> Instance;

    // The lanes, taken from the game controller's field of the same name.
    // The stone lanes, handed over by the game controller before Init_Func.
    std::vector<engine::Ref<StoneAlarm_Script>> alarmClassArr;
    // Fill amount per second of the line images filling and emptying, and of
    // the two fill images filling and emptying.
    float alarmSpeed_Line = kUnsetFloat;
    float alarmSpeed_LineClear = kUnsetFloat;
    float alarmSpeed_Fill = kUnsetFloat;
    float alarmSpeed_FillClear = kUnsetFloat;
    float damageValue_Init = kUnsetFloat;
    float damageValue_Calc = 0;
    // World units per second.
    float speedValue = kUnsetFloat;
    float spawnInterval_Init = kUnsetFloat;
    float spawnInterval_Calc = 0;
    float spawnInterval_DecreaseTime = kUnsetFloat;
    float spawnInterval_MaxDecreaseTime = kUnsetFloat;
    int spawnLevel = kUnsetInt;

    template <class V>
    void Reflect(V& v) {
        v.Field("alarmSpeed_Line", alarmSpeed_Line);
        v.Field("alarmSpeed_LineClear", alarmSpeed_LineClear);
        v.Field("alarmSpeed_Fill", alarmSpeed_Fill);
        v.Field("alarmSpeed_FillClear", alarmSpeed_FillClear);
        v.Field("damageValue_Init", damageValue_Init);
        v.Field("speedValue", speedValue);
        v.Field("spawnInterval_Init", spawnInterval_Init);
        v.Field("spawnInterval_DecreaseTime", spawnInterval_DecreaseTime);
        v.Field("spawnInterval_MaxDecreaseTime", spawnInterval_MaxDecreaseTime);
        v.Field("spawnLevel", spawnLevel);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // IGameManger
    void Init_Func() override;
    void GameStart_Func() override;
    void GameEnd_Func() override {}
    // ILevelUp
    void LevelUp_Func() override;

    // Picks a free lane from a random start, wrapping; none free: this stone is dropped.
    void OnStone_Func();
    // Fades out every lane's stone; alarms that run still launch theirs.
    void DestroyAll_Func();

private:
    engine::Sequence StoneSpawn_Cor();
};
