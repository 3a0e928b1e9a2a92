#pragma once
// The small play scene with the boss spawner (bosses from the game's five
// templates, one a level from level 40: none comes by itself in a test that
// does not set it), two stone
// lanes (no stone until a test sets the stone spawnLevel), and an ads network
// that records what is asked of it (and a bare options panel when the scene's
// HUD has none).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/enemies/BossEnemy_Script.h"
#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/StoneAlarm_Script.h"
#include "game/enemies/StoneSystem_Manager.h"
#include "game/enemies/Stone_Script.h"
#include "game/presentation/Option_Script.h"
#include "game/services/AdsSystem_Manager.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace game_test {

// An ads network that only counts the requests that reach it.
class RecordingAds : public AdsSystem_Manager {
    BRINDLE_COMPONENT(RecordingAds, AdsSystem_Manager)
public:
    std::vector<Brindle::SDK::Ads::AdType> requests;
    void OnAdsProcess_Official_Func(Brindle::SDK::Ads::AdType _adType, bool) override { requests.push_back(_adType); }
    void OnAdvertisementLoad_Func() override {}
};

struct BossSceneTest : PlaySceneTest {
    RecordingAds* ads = nullptr;
    Option_Script* options = nullptr;

    // A component of an object of the scene file, by object id and type.
    static nlohmann::json& ComponentOf(nlohmann::json& scene, int id, const std::string& type);
    // Stage level-ups every 0.5 s (the small scene has 15 s).
    static void FastLevels(nlohmann::json& scene) {
        ComponentOf(scene, 30, "EnemySpawn_Manager")["levelUpInterval"] = 0.5;
    }
    // `change` edits the scene before it loads.
    void LoadBossScene(const std::function<void(nlohmann::json&)>& change = {});

    static BossSpawn_Manager& Bosses() { return *BossSpawn_Manager::Instance; }
    static StoneSystem_Manager& Stones() { return *StoneSystem_Manager::Instance; }
    static StoneAlarm_Script& Lane(int i) { return *Stones().alarmClassArr[static_cast<size_t>(i)]; }
    // Spawns a boss from template k now, at (x, y).
    static BossEnemy_Script* SpawnBoss(int k, engine::Vector2 at);
    // The heroes out of every lane and shot's way.
    static void ParkHeroes();
    // Shots in flight, in creation order.
    static std::vector<engine::SceneObject*> Shots();
};

}  // namespace game_test
