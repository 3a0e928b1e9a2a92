// Bad scene data fails at load, naming the file, the object, the component and
// the field; nothing is played with a value the code would have to make up.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>

#include "game/party/ShellLaser_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/SceneLoader.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;
using game_test::PlaySceneTest;
using Json = nlohmann::json;

namespace {

// The first component of the type, or (asObject) the object that holds it.
Json* FindComponent(Json& scene, const std::string& type, bool asObject = false) {
    // A std::function lets the lambda call itself. The walk is depth first: an object's own
    // components are looked at before its children, and the first match in document order wins.
    // The result points into the given Json, so a change made through it changes the scene, and it
    // may dangle once an array holding it grows.
    std::function<Json*(Json&)> walk = [&](Json& o) -> Json* {
        if (o.contains("components")) {
            for (Json& c : o["components"]) {
                // With asObject the owner is returned, for fields such as "layer" that sit on the
                // object and not on its component.
                if (c["type"] == type) return asObject ? &o : &c;
            }
        }
        if (o.contains("children")) {
            for (Json& ch : o["children"]) {
                if (Json* f = walk(ch)) return f;
            }
        }
        return nullptr;
    };
    for (Json& o : scene["objects"]) {
        if (Json* f = walk(o)) return f;
    }
    // Null means that no inline object carries the type. The walk does not open template files, so
    // a component that exists just inside a template is not found. The cases dereference the
    // result without a test, so a type they name has to stay inline in the scene.
    return nullptr;
}

// The boss spawner as a scene object (its template file, changed), in place of the template.
void SpoilBossSpawner(Json& scene, const std::function<void(Json&)>& spoil) {
    // The scene names this spawner by template path, so its fields can't be edited there. Parsing
    // the template yields a private copy to spoil, and the file on disk stays as it is.
    Json spawner =
        Json::parse(ResourcePath::ReadFile(ResourcePath::Find("templates/game/spawners/Boss", {".json"})))["object"];
    // This id has to match the ref written into enemySpawnObjArr below.
    spawner["id"] = 9901;
    // The callback gets the first component, so the boss cases rely on BossSpawn_Manager standing
    // first in the template's list.
    spoil(spawner["components"][0]);
    // Appending may move the scene's objects in memory, so the manager is looked up after this
    // line, and a pointer found earlier must not be used past it.
    scene["objects"].push_back({{"id", 9900}, {"name", "SpoiltSpawners"}, {"active", false}, {"children", {spawner}}});
    for (Json& entry : (*FindComponent(scene, "EnemySpawn_Manager"))["enemySpawnObjArr"]) {
        // An entry without a "template" key yields "" and is left alone; one that names the Boss
        // template becomes a reference to the spoilt copy.
        if (entry.value("template", "") == "templates/game/spawners/Boss") entry = {{"ref", 9901}};
    }
}

// One row of the table: spoil edits a freshly parsed scene in place, and name also becomes the
// suffix of the test's name.
struct BadData {
    const char* name;
    std::function<void(Json&)> spoil;
    std::vector<std::string> named;  // parts the message must hold
};

// Each row should break a single rule, because the test compares against one message. The lambdas
// run after the scene is parsed and before it is written out, so they change the JSON text's
// content and never touch live objects.
const BadData kBad[] = {
    {"a missing tuning value",
     [](Json& s) { FindComponent(s, "Player_Manager")->erase("healthPoint_Max"); },
     {"Broken.json", "object 'Player'", "component 'Player_Manager'", "field 'healthPoint_Max'"}},
    {"a missing reference",
     [](Json& s) { FindComponent(s, "Warrior_Script")->erase("bodyImage"); },
     {"Broken.json", "Warrior", "component 'Warrior_Script'", "field 'bodyImage'"}},
    {"a hero off its physics layer",
     [](Json& s) { (*FindComponent(s, "Warrior_Script", true))["layer"] = 9; },
     {"Broken.json", "Warrior", "component 'Warrior_Script'", "field 'layer'", "on layer 9", "belongs on layer 8"}},
    {"a template of the wrong kind",
     [](Json& s) {
         (*FindComponent(s, "EnemySpawn_Manager"))["manaShellObj"] = {{"template", "templates/game/enemies/Normal"}};
     },
     {"Broken.json", "component 'EnemySpawn_Manager'", "field 'manaShellObj'", "has no ManaShell_Script"}},
    {"a wrongly typed value",
     [](Json& s) { (*FindComponent(s, "EnemySpawn_Manager"))["levelUpInterval"] = "fast"; },
     {"Broken.json", "EnemySpawn_Manager", "levelUpInterval", "expected a number"}},
    {"a template that cannot be found",
     [](Json& s) {
         (*FindComponent(s, "EnemySpawn_Manager"))["manaShellObj"] = {{"template", "templates/game/Nowhere"}};
     },
     {"templates/game/Nowhere"}},
    {"a clip without the entrance's end event",
     [](Json& s) { (*FindComponent(s, "Animation"))["clip"] = "clips/game/Laser"; },
     {"Broken.json", "Party", "component 'HeroSpawn_Script'", "field 'anim'", "HeroSpawn"}},
    {"too few cues for the sound table",
     [](Json& s) { (*FindComponent(s, "SoundSystem_Manager"))["audioClipArr"].erase(21); },
     {"component 'SoundSystem_Manager'", "field 'audioClipArr'", "0 to 21"}},
    {"two spawners of one kind",
     [](Json& s) {
         // Entry 0 is copied over entry 1, so the array keeps its length and the fault found is
         // the repeated kind. It is reported at index 1, where the repeat stands.
         Json& arr = (*FindComponent(s, "EnemySpawn_Manager"))["enemySpawnObjArr"];
         arr[1] = arr[0];
     },
     {"field 'enemySpawnObjArr[1]'", "a second spawner of kind Normal"}},
    {"a missing shot bound",
     [](Json& s) { FindComponent(s, "GameSystem_Manager")->erase("shotRemoveX_Min"); },
     {"Broken.json", "object 'GameSystem_Manager'", "component 'GameSystem_Manager'", "field 'shotRemoveX_Min'",
      "missing"}},
    {"shot bounds the wrong way round",
     [](Json& s) { (*FindComponent(s, "GameSystem_Manager"))["shotRemoveX_Max"] = -300; },
     {"component 'GameSystem_Manager'", "field 'shotRemoveX_Max'", "greater than shotRemoveX_Min"}},
    {"a fever gauge step of no points",
     [](Json& s) {
         (*FindComponent(s, "FeverSystem_Manager"))["feverPointArr"] = {10, 0};
     },
     {"object 'Fever/FeverSystem'", "component 'FeverSystem_Manager'", "field 'feverPointArr[1]'", "at least 1"}},
    {"a fever gauge shown on one rune",
     [](Json& s) { (*FindComponent(s, "FeverSystem_Manager"))["runeImageArr"].erase(1); },
     {"component 'FeverSystem_Manager'", "field 'runeImageArr'", "two runes"}},
    {"a failed-ad toast without a text",
     [](Json& s) { (*FindComponent(s, "UI_Toast_Manager"))["lczKey_AdsFail"] = "Toast_Nowhere"; },
     {"component 'UI_Toast_Manager'", "field 'lczKey_AdsFail'", "'Toast_Nowhere' is not a key"}},
    {"a boss spawner short of bosses",
     [](Json& s) { SpoilBossSpawner(s, [](Json& c) { c["bossObjArr"].erase(4); }); },
     {"Broken.json", "BossSpawner'", "component 'BossSpawn_Manager'", "field 'bossObjArr'",
      "needs 5 boss templates, has 4"}},
    {"a boss template that is no boss",
     [](Json& s) {
         // Replacing index 2 keeps the number of bosses unchanged, so the count rule of the case
         // above stays satisfied. The Normal enemy template exists but carries no
         // BossEnemy_Script, which is what the message must say.
         SpoilBossSpawner(s, [](Json& c) { c["bossObjArr"][2] = {{"template", "templates/game/enemies/Normal"}}; });
     },
     {"component 'BossSpawn_Manager'", "field 'bossObjArr[2]'", "has no BossEnemy_Script"}},
    {"bosses beyond the highest stage level",
     [](Json& s) {
         (*FindComponent(s, "EnemySpawn_Manager"))["stageLevel_Max"] = 50;
         // stageLevel_Max is set first because this call appends to the scene. The expected 61
         // lies 16 above the 45 set here; that gap is not set by this case, so a change to how
         // bosses are spaced changes the number in the message.
         SpoilBossSpawner(s, [](Json& c) { c["spawnLevel"] = 45; });
     },
     {"component 'EnemySpawn_Manager'", "field 'enemySpawnObjArr[4]'",
      "the last boss comes at stage level 61, above stageLevel_Max 50"}},
    {"a second boss before the first is gone",
     [](Json& s) { SpoilBossSpawner(s, [](Json& c) { c["nextBossSpawnLevel"] = 0; }); },
     {"component 'BossSpawn_Manager'", "field 'nextBossSpawnLevel'", "must be at least 1"}},
    {"no stone manager",
     [](Json& s) { FindComponent(s, "GameSystem_Manager")->erase("stoneSystemManager"); },
     {"component 'GameSystem_Manager'", "field 'stoneSystemManager': missing"}},
    {"a stone alarm with one fill image",
     [](Json& s) { (*FindComponent(s, "StoneAlarm_Script"))["fillImageArr"].erase(1); },
     {"Broken.json", "StoneLane0", "component 'StoneAlarm_Script'", "field 'fillImageArr'",
      "needs 2 fill images, has 1"}},
    {"an alarm that would fill forever",
     [](Json& s) { (*FindComponent(s, "StoneSystem_Manager"))["alarmSpeed_Fill"] = 0; },
     {"object 'BossesAndStones/StoneSystem'", "component 'StoneSystem_Manager'", "field 'alarmSpeed_Fill'",
      "must be above 0"}},
    {"a missing stone speed",
     [](Json& s) { FindComponent(s, "StoneSystem_Manager")->erase("speedValue"); },
     {"component 'StoneSystem_Manager'", "field 'speedValue'"}},
    {"more coin thresholds than flight profiles",
     [](Json& s) { (*FindComponent(s, "CoinCurve_Manager"))["randNum"] = 3; },
     {"Broken.json", "component 'CoinCurve_Manager'", "field 'randNum'", "curveCoinConditionArr"}},
    {"a store without its five buttons",
     [](Json& s) { (*FindComponent(s, "UserInterface_Manager"))["storeBtnClassArr"].erase(4); },
     {"Broken.json", "component 'UserInterface_Manager'", "field 'storeBtnClassArr'"}},
    {"a missing presentation manager",
     [](Json& s) { FindComponent(s, "GameSystem_Manager")->erase("coinCurveManager"); },
     {"Broken.json", "component 'GameSystem_Manager'", "field 'coinCurveManager'"}},
};

// PlaySceneTest brings the fixture members world, loop and dataDir; WithParamInterface adds
// GetParam() without a second test base class.
class SceneDataCheck : public PlaySceneTest, public ::testing::WithParamInterface<BadData> {};

}  // namespace

TEST_P(SceneDataCheck, FailsTheLoadNamingWhere) {
    // Parsed anew for each case, so one case's damage can't reach the next.
    Json scene = Json::parse(ResourcePath::ReadFile(ResourcePath::Find("scenes/Game", {".json"})));
    GetParam().spoil(scene);
    // An ofstream does not create missing directories, so without this the write below could fail
    // unnoticed.
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path file = dataDir / "Broken.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(file) << scene.dump(1);

    world = std::make_unique<World>();
    loop = std::make_unique<FrameLoop>(*world);
    std::string message;
    // A bad scene can be reported in two ways: an AssetError thrown out of the load, or a failure
    // that the check leaves behind for TakeLoadFailure. Both end up in message, so a row need not
    // say which one it expects.
    try {
        world->LoadSceneNow(file.string());
        message = SceneCheck::TakeLoadFailure();
    } catch (const AssetError& e) {
        message = e.what();
    }
    // An empty message means neither way reported a failure. Stopping here avoids a further error
    // for each expected part.
    ASSERT_FALSE(message.empty()) << "the scene loaded";
    for (const std::string& part : GetParam().named) {
        // The parts may appear in any order, and EXPECT lets one run list each part that is
        // absent.
        EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
    }
    // A load that fails early may leave no manager at all, which is fine; one that does exist must
    // not have become ready.
    if (GameSystem_Manager* gm = GameSystem_Manager::Instance.Get()) {
        EXPECT_FALSE(gm->IsReady());
    }
}

INSTANTIATE_TEST_SUITE_P(Game, SceneDataCheck, ::testing::ValuesIn(kBad), [](const auto& info) {
    std::string n;
    // Test names may hold only letters, digits and underscores: "a failed-ad toast" becomes
    // "a_failed_ad_toast". Two rows must not become equal this way, since names have to be unique.
    // The cast is needed because isalnum is undefined for negative char values.
    for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

// The boss laser is not in the first scene yet: its template and clip are checked here.
TEST_F(PlaySceneTest, TheBossLaserTemplatePassesTheCheckWithItsTwoClipEvents) {
    world = std::make_unique<World>();
    loop = std::make_unique<FrameLoop>(*world);
    SceneObject* laser = world->LoadTemplate("templates/game/shots/BossLaser");
    // Checked first, because a template without the script could pass the check below simply by
    // having nothing to examine.
    ASSERT_NE(laser->GetComponent<ShellLaser_Script>(), nullptr);
    SceneCheck check;
    std::vector<SceneObject*> roots{laser};
    std::vector<std::string> problems = check.Run(roots, "templates/game/shots/BossLaser");
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}
