/*
 * Spawns one boss per call and tracks their deaths. m_bossKillCount ties the two halves together:
 * a spawn uses it as the index of the template to copy, and each kill raises it so that the next
 * spawn takes the following one. Init_Func must run first, because it records the starting
 * spawnLevel that GetBossLevels_Func counts from before spawns move that field upward.
 */
#include "game/enemies/BossSpawn_Manager.h"
#include "game/services/SoundSystem_Manager.h"

#include "game/enemies/BossEnemy_Script.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/shared/GameContext.h"
#include "platform/runtime/Log.h"

using namespace engine;

void BossSpawn_Manager::CheckSceneData_Func(SceneCheck& check) {
    EnemySpawn_Script::CheckSceneData_Func(check);
    for (const char* unused : {"hpValue_Init", "attackValue_Init", "moveSpeed_Init", "goldValue_Init", "enemyObj"}) {
        check.Allow(unused);
    }
    check.Require(monsterType == MonsterType::Boss, "monsterType", "the boss spawner must be of kind Boss (4)");
    check.Require(nextBossSpawnLevel == kUnsetInt || nextBossSpawnLevel >= 1, "nextBossSpawnLevel",
                  "must be at least 1, or a second boss could come while the first is alive");
    check.Require(bossObjArr.size() >= static_cast<size_t>(kBossNum), "bossObjArr",
                  "needs " + std::to_string(kBossNum) + " boss templates, has " + std::to_string(bossObjArr.size()));
    for (size_t i = 0; i < bossObjArr.size(); ++i) {
        SceneObject* t = bossObjArr[i].Get();
        if (!t) continue;
        std::string field = "bossObjArr[" + std::to_string(i) + "]";
        auto* boss = t->GetComponent<BossEnemy_Script>();
        check.Require(boss != nullptr, field, "the template has no BossEnemy_Script");
        if (boss)
            check.Require(boss->monsterType == MonsterType::Boss, field,
                          "the template must store monsterType Boss (4)");
    }
}

void BossSpawn_Manager::Init_Func(float _levelUpGrowthValue) {
    EnemySpawn_Script::Init_Func(_levelUpGrowthValue);
    m_bossKillCount = 0;
    m_firstSpawnLevel = spawnLevel;
    Instance = this;
}

SceneObject* BossSpawn_Manager::EnemySpawn_Func() {
    // Raised before the template check, so the threshold moves on even when no boss can be made.
    // With spawnLevel 10 and a step of 10, the first boss leaves it at 20.
    spawnLevel += nextBossSpawnLevel;
    if (m_bossKillCount >= static_cast<int>(bossObjArr.size())) {
        Log::Error("BossSpawn_Manager: no boss template for boss " + std::to_string(m_bossKillCount + 1) +
                   " (bossObjArr has " + std::to_string(bossObjArr.size()) + ")");
        return nullptr;
    }
    // Zero kills pick index 0 and four kills pick index 4; the size check above keeps the index in
    // range.
    enemyObj = bossObjArr[static_cast<size_t>(m_bossKillCount)];
    EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
    // Sent before the boss exists, with the kill count as its zero-based number; the level falls
    // back to 0 without a manager.
    GameContext::Current().bossSpawned.Send({m_bossKillCount, esm ? esm->stageLevel : 0});
    // Always a fresh copy of its template.
    enemyClassList_Deactive.clear();
    SceneObject* boss = EnemySpawn_Script::EnemySpawn_Func();
    return boss;
}

std::vector<int> BossSpawn_Manager::GetBossLevels_Func() const {
    std::vector<int> levels;
    // A first level of 10 and a step of 10 give 10, 20, 30, 40 and 50, however many bosses have
    // already appeared.
    for (int k = 0; k < kBossNum; ++k) levels.push_back(m_firstSpawnLevel + k * nextBossSpawnLevel);
    return levels;
}

// Counts first and announces afterwards, so receivers get a number that includes this kill. The
// fifth kill sets isLast and returns before the sound and the pause.
void BossSpawn_Manager::BossKilled_Func() {
    m_bossKillCount += 1;
    const bool isLast = m_bossKillCount >= kBossNum;
    GameContext::Current().bossKilled.Send({m_bossKillCount, isLast});
    if (isLast) return;
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlaySfx_Func(bossKillClip, 1.0f);
    // On this spawner, not on the framework's lasting runner: a scene reload
    // in between ends it with the scene.
    StartSequence(this, KillPause_Cor());
}

Sequence BossSpawn_Manager::KillPause_Cor() {
    co_await Wait::Seconds(kKillPauseDelay);
    // A game that ended meanwhile (the party fell in that tenth of a second)
    // gets no break.
    if (!GameContext::Current().IsPlaying()) co_return;
    GameContext::Current().bossRest.Send({});
}

GAME_SCENE_CHECKED(BossSpawn_Manager)
BRINDLE_REGISTER(BossSpawn_Manager)
