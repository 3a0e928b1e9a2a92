/*
 * Builds the scene that the boss and stone tests play on. It reads the OneKill fixture as JSON,
 * merges in the boss spawner, stone settings and objects of Additions.json, lets the test edit the
 * result, then writes it to a file in dataDir and loads that. After loading it puts in the
 * recording ads network and makes sure there is an options panel. The remaining helpers act on the
 * live scene through the managers' Instance pointers, so a scene has to be loaded before they are
 * called.
 */
#include "tests/game/bosses/BossSceneFixture.h"

#include <fstream>
#include <utility>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/shared/Shell_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "platform/core/ResourcePath.h"
#include "BrindleSourceDir.h"

namespace game_test {

using namespace engine;
using Json = nlohmann::json;

namespace {

Json ReadJson(const std::filesystem::path& file) { return Json::parse(ResourcePath::ReadFile(file)); }

// Searches depth first and returns a pointer into the tree itself, so edits through it change the
// scene. Growing an array that holds the object can invalidate the pointer. An object without an
// id reads as -1, so -1 is no id to search for.
Json* FindById(Json& o, int id) {
    if (o.value("id", -1) == id) return &o;
    if (o.contains("children")) {
        for (Json& c : o["children"]) {
            if (Json* f = FindById(c, id)) return f;
        }
    }
    return nullptr;
}

Json& ObjectById(Json& scene, int id) {
    for (Json& o : scene["objects"]) {
        if (Json* f = FindById(o, id)) return *f;
    }
    throw std::runtime_error("fixture: no object " + std::to_string(id));
}

Json& FindComponent(Json& object, const std::string& type) {
    for (Json& c : object["components"]) {
        if (c["type"] == type) return c;
    }
    throw std::runtime_error("fixture: no component " + type);
}

}  // namespace

Json& BossSceneTest::ComponentOf(Json& scene, int id, const std::string& type) {
    return FindComponent(ObjectById(scene, id), type);
}

void BossSceneTest::LoadBossScene(const std::function<void(Json&)>& change) {
    const std::filesystem::path src(BRINDLE_SOURCE_DIR);
    Json scene = ReadJson(Fixture("OneKill"));
    Json add = ReadJson(src / "tests/game/fixtures/bosses/Additions.json");

    Json& spawn = ComponentOf(scene, 30, "EnemySpawn_Manager");
    // 3004 is the id of the spawner object added to the children of 2999 just below.
    spawn["enemySpawnObjArr"].push_back({{"ref", 3004}});
    ObjectById(scene, 2999)["children"].push_back(add["spawner"]);
    for (auto& [k, v] : add["stoneSystem"].items()) ComponentOf(scene, 60, "StoneSystem_Manager")[k] = v;
    for (Json& o : add["objects"]) scene["objects"].push_back(o);
    ComponentOf(scene, 50, "GameSystem_Manager")["alarmClassArr"] = {
        {{"ref", 6100}, {"component", "StoneAlarm_Script"}}, {{"ref", 6200}, {"component", "StoneAlarm_Script"}}};
    // Runs after the merge so that a test can reach and override what was added, such as
    // spawnLevel on object 3004.
    if (change) change(scene);

    std::filesystem::create_directories(dataDir);
    const std::filesystem::path file = dataDir / "BossesAndStones.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(file) << scene.dump(1);
    Load(file.string());
    // A fatal assertion inside Load only leaves Load, so without this check the code below would
    // use a world that did not load.
    if (HasFatalFailure()) return;

    SceneObject* holder = world->Find("BossesAndStones");
    ads = holder->AddComponent<RecordingAds>();
    Brindle::SDK::Ads::AdsSystem_Manager::Instance = ads;
    // The HUD's options panel, or a bare one when the small scene has none.
    UserInterface_Manager* ui = UserInterface_Manager::Instance.Get();
    ASSERT_NE(ui, nullptr);
    options = ui->optionClass.Get();
    if (!options) {
        SceneObject* panelRoot = world->CreateObject("Options");
        SceneObject* panel = world->CreateObject("OptionsPanel", panelRoot->transform());
        panel->SetActive(false);
        options = panelRoot->AddComponent<Option_Script>();
        options->panelObj = panel;
        ui->optionClass = options;
    }
}

BossEnemy_Script* BossSceneTest::SpawnBoss(int k, Vector2 at) {
    BossSpawn_Manager& b = Bosses();
    // The spawner takes the template of the boss count: put template k there for one spawn.
    std::vector<Ref<SceneObject>> order = b.bossObjArr;
    // With one kill counted and k = 3, slots 1 and 3 change places, the spawner takes slot 1 and
    // gets template 3, and the saved order is put back. The kill count must still be a valid
    // index.
    std::swap(b.bossObjArr[static_cast<size_t>(b.BossKillCount())], b.bossObjArr[static_cast<size_t>(k)]);
    SceneObject* o = EnemySpawn_Manager::Instance->SpawnMonster_Func(MonsterType::Boss);
    b.bossObjArr = order;
    auto* boss = o->GetComponent<BossEnemy_Script>();
    boss->transform()->SetPosition({at.x, at.y, 0});
    return boss;
}

void BossSceneTest::ParkHeroes() {
    Player_Manager::Instance->warriorClass->transform()->SetPosition({300, 1000, 0});
    Player_Manager::Instance->healerClass->transform()->SetPosition({500, 1000, 0});
}

std::vector<SceneObject*> BossSceneTest::Shots() {
    std::vector<SceneObject*> out;
    for (Transform* t : GameSystem_Manager::Instance->shellGroup->Children()) {
        // A shell waiting to be destroyed still hangs under the group, but is no longer in flight.
        if (t->gameObject()->GetComponent<Shell_Script>() && !t->gameObject()->DestroyPending())
            out.push_back(t->gameObject());
    }
    return out;
}

}  // namespace game_test
