// A scene that loads scenes by build index says so ("needsBuildScenes"); a
// missing build list or a missing listed scene is then an error of its load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "BrindleSourceDir.h"

using namespace engine;

namespace {

// A resource root of its own, with the files each case puts there.
struct TempRoot {
    // The process id keeps test programs running at the same time out of each other's folders.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brindle-buildlist-" + std::to_string(::getpid()));
    // Member initializers run before the constructor body, so this holds the earlier root before
    // SetRoot replaces it.
    std::filesystem::path old = ResourcePath::Root();
    TempRoot() {
        // Clears what a run that ended early may have left under the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        ResourcePath::SetRoot(dir);
    }
    ~TempRoot() {
        // The root is put back first, so it does not point at a deleted folder.
        ResourcePath::SetRoot(old);
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // scene is loaded. The folder must exist already; the constructor makes just scenes.
    void Put(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
};

constexpr const char* kRestarting = R"({"needsBuildScenes": [0], "objects": [{"id": 1, "name": "Controller"}]})";
constexpr const char* kPlain = R"({"objects": [{"id": 1, "name": "Plain"}]})";

// Start.json asks for build index 0, and the cases break one link at a time: the list file, its
// form, the entry at that index, or the scene file it names. An error must tell the cause, the
// build list and the scene being loaded.
TEST(BuildList, AScenesNeedsAreCheckedWhenItLoads) {
    const struct {
        const char* name;
        const char* buildList;  // null: no file
        bool gameExists;
        const char* error;  // null: loads
    } cases[] = {
        {"list and scene present", R"({"scenes": ["scenes/Game"]})", true, nullptr},
        {"no build list", nullptr, true, "there is no build list"},
        {"listed scene missing", R"({"scenes": ["scenes/Game"]})", false, "build index 0 is 'scenes/Game'"},
        {"index past the list", R"({"scenes": []})", true, "build index 0 is not in"},
        {"malformed list", R"({"scenes": "scenes/Game"})", true, "expected {\"scenes\""},
    };
    for (const auto& c : cases) {
        // A new root for each case removes the files of the one before. It is declared ahead of
        // the world and so outlives it.
        TempRoot root;
        if (c.buildList) root.Put("scenes/BuildSettings.json", c.buildList);
        if (c.gameExists) root.Put("scenes/Game.json", kRestarting);
        root.Put("scenes/Start.json", kRestarting);
        World world;
        if (!c.error) {
            EXPECT_NO_THROW(world.LoadSceneNow("scenes/Start")) << c.name;
            EXPECT_EQ(world.BuildScenes(), std::vector<std::string>{"scenes/Game"}) << c.name;
            continue;
        }
        try {
            world.LoadSceneNow("scenes/Start");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.error), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find("BuildSettings"), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find("Start.json"), std::string::npos) << c.name << ": " << what;
        }
        // Start.json contains an object of this name, so finding it would mean the failed load
        // left something behind.
        EXPECT_EQ(world.Find("Controller"), nullptr) << c.name << ": nothing of a scene that failed";
    }
}

// The list is required by the scene's own declaration, so without one the load succeeds and the
// list of build scenes is simply empty.
TEST(BuildList, ASceneThatNeedsNoBuildListLoadsWithoutOne) {
    TempRoot root;
    root.Put("scenes/Plain.json", kPlain);
    World world;
    world.LoadSceneNow("scenes/Plain");
    EXPECT_NE(world.Find("Plain"), nullptr);
    EXPECT_TRUE(world.BuildScenes().empty());
}

TEST(BuildList, TheShippedListStartsWithTheGameScene) {
    // Reads the list from the source tree by its full path, so no resource root has to be set.
    const auto list =
        SceneManager::ReadBuildList(std::filesystem::path(BRINDLE_SOURCE_DIR) / "assets/scenes/BuildSettings.json");
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "scenes/Game");
}

}  // namespace
