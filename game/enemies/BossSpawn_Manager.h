#pragma once
// The boss kind's spawner: one boss each time the stage level reaches
// spawnLevel, the k-th boss copied from the k-th template (k = bosses killed);
// after each of the first four kills the game pauses on the options panel with
// an interstitial ad, and the fifth kill wins.
#include <vector>

#include "game/enemies/EnemySpawn_Script.h"
#include "platform/audio/AudioClipField.h"

class BossSpawn_Manager : public EnemySpawn_Script {
    BRINDLE_COMPONENT(BossSpawn_Manager, EnemySpawn_Script)
public:
    // Kills that win the game.
    static constexpr int kBossNum = 5;
    // Scaled seconds between a kill and the options panel with its ad.
    static constexpr float kKillPauseDelay = 0.1f;

    inline static engine::Ref<BossSpawn_Manager> Instance;

    // Stage levels between two bosses; at least 1.
    int nextBossSpawnLevel = kUnsetInt;
    // Boss templates in order of appearance; at least five.
    std::vector<engine::Ref<engine::SceneObject>> bossObjArr;
    // The fanfare of each of the first four kills (the fifth has the victory's).
    std::shared_ptr<engine::AudioClip> bossKillClip;

    template <class V>
    void Reflect(V& v) {
        v.Field("nextBossSpawnLevel", nextBossSpawnLevel);
        v.Field("bossObjArr", bossObjArr);
        v.Field("bossKillClip", bossKillClip);
    }
    // Bosses take their values from their templates, so the kind's own values
    // and template may stay unset.
    void CheckSceneData_Func(SceneCheck& check);

    int BossKillCount() const { return m_bossKillCount; }
    // The stage levels of the five bosses, as the scene sets them.
    std::vector<int> GetBossLevels_Func() const;

    void Init_Func(float _levelUpGrowthValue) override;
    engine::SceneObject* EnemySpawn_Func() override;
    // Called by a boss that is killed (not by one that crosses the line).
    void BossKilled_Func();

private:
    engine::Sequence KillPause_Cor();

    int m_bossKillCount = 0;
    int m_firstSpawnLevel = 0;
};
