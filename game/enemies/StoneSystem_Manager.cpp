/*
 * Times the rolling stones and picks the lane for each. Init_Func publishes the instance the lanes
 * read their alarm speeds from, resets the calculated values and registers for level-ups.
 * GameStart_Func then starts a loop that waits out the interval and asks one free lane to raise
 * its alarm.
 */
#include "game/enemies/StoneSystem_Manager.h"

#include <algorithm>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/StoneAlarm_Script.h"
#include "game/shared/GameContext.h"
#include "platform/runtime/Random.h"

using namespace engine;

void StoneSystem_Manager::CheckSceneData_Func(SceneCheck& check) {
    // A speed of 0 would keep an alarm filling forever.
    check.Require(!(alarmSpeed_Line <= 0), "alarmSpeed_Line", "must be above 0");
    // The clearing loops count down by this speed and would not end at 0 either.
    check.Require(!(alarmSpeed_LineClear <= 0), "alarmSpeed_LineClear", "must be above 0");
    check.Require(!(alarmSpeed_Fill <= 0), "alarmSpeed_Fill", "must be above 0");
    check.Require(!(alarmSpeed_FillClear <= 0), "alarmSpeed_FillClear", "must be above 0");
    check.Require(!(spawnInterval_MaxDecreaseTime <= 0), "spawnInterval_MaxDecreaseTime", "must be above 0");
    check.Require(!(speedValue <= 0), "speedValue", "must be above 0: a stone must roll out of the play area");
}

void StoneSystem_Manager::Init_Func() {
    Instance = this;
    damageValue_Calc = damageValue_Init;
    spawnInterval_Calc = spawnInterval_Init;
    for (auto& r : alarmClassArr) {
        if (StoneAlarm_Script* alarm = r.Get()) alarm->Init_Func();
    }
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) esm->AddLevelUpInterface_Func(this);
}

void StoneSystem_Manager::GameStart_Func() { StartSequence(this, StoneSpawn_Cor()); }

void StoneSystem_Manager::LevelUp_Func() {
    spawnInterval_Calc = std::max(spawnInterval_Calc - spawnInterval_DecreaseTime, spawnInterval_MaxDecreaseTime);
    // The growth factor belongs to the enemy manager; without one the damage stays as it was.
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get())
        damageValue_Calc *= esm->GetLevelUpGrowthValue_Func();
}

Sequence StoneSystem_Manager::StoneSpawn_Cor() {
    auto playing = [] { return GameContext::Current().IsPlaying(); };
    while (playing()) {
        EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
        if (!esm) co_return;
        if (esm->stageLevel < spawnLevel) {
            co_await Wait::NextFrame();
        } else {
            // The wait comes before the stone, so the first one arrives a full interval after the
            // stage level is reached.
            co_await Wait::Seconds(spawnInterval_Calc);
            // A stone that fell due after the game ended is not alarmed.
            if (playing()) OnStone_Func();
        }
    }
}

void StoneSystem_Manager::OnStone_Func() {
    const int n = static_cast<int>(alarmClassArr.size());
    if (n == 0) return;
    const int start = Random::Default().Range(0, n);
    // Tries each lane once from a random start and wraps around: with four lanes and a start of 2
    // the order is 2, 3, 0, 1. When no lane is free this turn is dropped, not queued.
    for (int k = 0; k < n; ++k) {
        StoneAlarm_Script* alarm = alarmClassArr[static_cast<size_t>((start + k) % n)].Get();
        if (alarm && alarm->IsFree_Func()) {
            alarm->OnAlarm_Func();
            return;
        }
    }
}

void StoneSystem_Manager::DestroyAll_Func() {
    for (auto& r : alarmClassArr) {
        if (StoneAlarm_Script* alarm = r.Get()) alarm->Destroy_Func();
    }
}

GAME_SCENE_CHECKED(StoneSystem_Manager)
BRINDLE_REGISTER(StoneSystem_Manager)
