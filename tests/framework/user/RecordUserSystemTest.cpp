// The framework's user system over a record the scene declares, and the
// project's names read from its configuration before anything starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/save/Application_C.h"
#include "framework/save/SaveSystem_Manager.h"
#include "framework/time/TimeSystem_Manager.h"
#include "framework/user/ProjectRemocon.h"
#include "framework/user/RecordUserSystem_Manager.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/store/SettingsStore.h"

using namespace engine;
using Brindle::FrameWork::ProjectRemocon;
using Brindle::FrameWork::RecordUserSystem_Manager;
using Brindle::SaveSystem::SaveSystem_Manager;

namespace {

// An empty asset root (no project configuration) and a fresh data folder.
struct RecordFixture : ::testing::Test {
    std::filesystem::path dir;
    // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put the
    // old one back.
    std::filesystem::path oldRoot = ResourcePath::Root();

    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for the tests within one process.
        dir = std::filesystem::temp_directory_path() /
              ("brindle-record-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        // A process id can come round again, so a folder left by an earlier run is removed first.
        std::filesystem::remove_all(dir);
        // The folder is made but left without a configuration; WriteConfig needs it, because
        // opening a file for writing does not create directories.
        std::filesystem::create_directories(dir / "assets/Library_C");
        ResourcePath::SetRoot(dir / "assets");
        SettingsStore::SetDataDir(dir / "data");
        NetworkTimeSettings offline;
        // With no servers listed, the clock has none to ask and the tests do not depend on a
        // network.
        offline.servers.clear();
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(offline);
        // The quit state is static and each Launch raises it on its way out, so it is reset before
        // and after every test.
        Brindle::FrameWork::Application_C::ResetQuit_Func();
    }
    void TearDown() override {
        // The save key, the identity and the asset root are static too; a test that changes them
        // would otherwise pass its values on to the next.
        SaveSystem_Manager::SetSaveKey_Func(std::string(SaveSystem_Manager::DefaultSaveKey));
        AppIdentity::Set(AppIdentity{});
        ResourcePath::SetRoot(oldRoot);
        Brindle::FrameWork::Application_C::ResetQuit_Func();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(dir, ec);
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file when
    // the function returns. An earlier configuration is overwritten.
    void WriteConfig(const std::string& text) { std::ofstream(dir / "assets/Library_C/ProjectRemocon.json") << text; }
};

// One launch: a save system and the record user system declaring `declared`.
struct Launch {
    World world;
    FrameLoop loop{world};
    RecordUserSystem_Manager* user = nullptr;

    explicit Launch(const nlohmann::json& declared) {
        SceneObject* o = world.CreateObject("Systems");
        auto* save = o->AddComponent<SaveSystem_Manager>();
        user = o->AddComponent<RecordUserSystem_Manager>();
        // The declaration has to be in place before Init_Func, which checks it and fills it from
        // the save.
        user->record = declared;
        // Both systems finish a layer before either starts the next, and within a layer the save
        // system goes first.
        for (int layer = 0; layer < 3; ++layer) {
            save->Init_Func(layer);
            user->Init_Func(layer);
        }
    }
    // The body of the destructor runs before the members are destroyed, so the systems still exist
    // when they are told of the quit and can write their data.
    ~Launch() { Brindle::FrameWork::Application_C::NotifyQuit(); }
};

// The defaults also fix the kind of each member: two integers, a boolean and a string. A value of
// another kind is refused later.
const nlohmann::json kDeclared = {{"bestScore", 0}, {"plays", 0}, {"muted", false}, {"name", "slime"}};

TEST_F(RecordFixture, AFirstLaunchTakesTheDeclaredDefaultsWithoutAConfiguration) {
    LogCapture log;
    Launch launch(kDeclared);
    EXPECT_EQ(launch.user->GetInt_Func("bestScore"), 0);
    EXPECT_EQ(launch.user->GetString_Func("name"), "slime");
    EXPECT_FALSE(launch.user->GetDeclaredData()->lastOffTime.IsEmpty());
    EXPECT_FALSE(log.Contains("bare record")) << log.Text();
}

TEST_F(RecordFixture, ChangesReachTheStoreAndTheNextLaunchReadsThem) {
    {
        Launch launch(kDeclared);
        // The result tells whether the record changed: 12 beats the default 0, while 7 does not
        // beat 12.
        EXPECT_TRUE(launch.user->SetMax_Func("bestScore", 12));
        EXPECT_FALSE(launch.user->SetMax_Func("bestScore", 7));
        EXPECT_EQ(launch.user->AddInt_Func("plays", 1), 1);
        EXPECT_TRUE(launch.user->SetValue_Func("muted", true));
    }
    // Read only after the block has closed, since ending the launch is what notifies the systems
    // of the quit.
    const auto saved = nlohmann::json::parse(SettingsStore::Main().GetString(SaveSystem_Manager::SaveKey()));
    // The whole object is compared, so "name", which was never changed, must have been written
    // with its default as well.
    EXPECT_EQ(saved["record"], (nlohmann::json{{"bestScore", 12}, {"plays", 1}, {"muted", true}, {"name", "slime"}}));
    EXPECT_TRUE(saved.contains("isBgmOn"));

    // Uses the same data folder as the launch before, so these values can come only from the
    // store.
    Launch again(kDeclared);
    EXPECT_EQ(again.user->GetInt_Func("bestScore"), 12);
    EXPECT_EQ(again.user->GetInt_Func("plays"), 1);
    EXPECT_TRUE(again.user->GetBool_Func("muted"));
}

TEST_F(RecordFixture, SavedValuesOfAnotherKindKeepTheirDefaultAndUndeclaredOnesStay) {
    // Written before the launch, as an older program might have left it: "bestScore" has the wrong
    // kind, "plays" fits, and "oldLevel" is no longer declared.
    SettingsStore::Main().SetString(SaveSystem_Manager::SaveKey(),
                                    R"({"record": {"bestScore": "many", "plays": 4, "oldLevel": 3}})");
    LogCapture log;
    {
        Launch launch(kDeclared);
        EXPECT_EQ(launch.user->GetInt_Func("bestScore"), 0);
        EXPECT_EQ(launch.user->GetInt_Func("plays"), 4);
        EXPECT_TRUE(log.Contains("record.bestScore")) << log.Text();
        // A change after loading makes 4 into 5, so the checks below read a newly written save and
        // not the text set above.
        launch.user->AddInt_Func("plays", 1);
    }
    const auto saved = nlohmann::json::parse(SettingsStore::Main().GetString(SaveSystem_Manager::SaveKey()));
    EXPECT_EQ(saved["record"]["oldLevel"], 3);
    EXPECT_EQ(saved["record"]["plays"], 5);
    // The text as it was is kept aside, never lost.
    EXPECT_NE(SettingsStore::Main().GetString(SaveSystem_Manager::SaveKey() + ".unreadable").find("many"),
              std::string::npos);
}

TEST_F(RecordFixture, MisuseChangesNothing) {
    Launch launch(kDeclared);
    // Starts after the launch, so it holds only what the misuse below reports.
    LogCapture log;
    EXPECT_FALSE(launch.user->SetValue_Func("bestScore", "ten"));
    EXPECT_FALSE(launch.user->SetValue_Func("bestScor", 10));
    // For an undeclared name the getter returns the fallback passed in, here -1, so the refused
    // write did not create the member either.
    EXPECT_EQ(launch.user->GetInt_Func("bestScor", -1), -1);
    EXPECT_EQ(launch.user->GetInt_Func("bestScore"), 0);
    EXPECT_TRUE(log.Contains("'bestScor' is not a member the record declares")) << log.Text();
}

TEST_F(RecordFixture, ADeclarationOfNoPlainValuesIsAnErrorNamingObjectAndMember) {
    World world;
    SceneObject* o = world.CreateObject("Systems");
    auto* user = o->AddComponent<RecordUserSystem_Manager>();
    user->record = {{"scores", nlohmann::json::array({1, 2})}};
    try {
        // The first layer is enough: the declaration is checked there, and the error leaves
        // Init_Func as an exception naming the object, the component and the member.
        user->Init_Func(0);
        FAIL() << "a list was declared";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Systems: RecordUserSystem_Manager.record.scores"), std::string::npos)
            << e.what();
    }
}

TEST_F(RecordFixture, TheConfigurationNamesTheDataFolderAndTheSaveKey) {
    WriteConfig(R"({"type": "ProjectRemocon", "organization": "Slime Works", "productName": "Tap the Slime",
                    "windowTitle": "Tap!", "saveKey": "slimeRecord"})");
    AppIdentity defaults;
    defaults.appIdentifier = "org.example.slime";
    // The result is not empty when a configuration was found and empty when there is none, as the
    // second call below shows.
    EXPECT_FALSE(ProjectRemocon::ApplyIdentity_Func(defaults).empty());
    const AppIdentity now = AppIdentity::Current();
    EXPECT_EQ(now.organization, "Slime Works");
    EXPECT_EQ(now.product, "Tap the Slime");
    EXPECT_EQ(now.windowTitle, "Tap!");
    EXPECT_EQ(now.appIdentifier, "org.example.slime");  // left out: the default
    EXPECT_EQ(SaveSystem_Manager::SaveKey(), "slimeRecord");

    std::filesystem::remove(dir / "assets/Library_C/ProjectRemocon.json");
    EXPECT_TRUE(ProjectRemocon::ApplyIdentity_Func(AppIdentity{}).empty());
    EXPECT_EQ(AppIdentity::Current().product, AppIdentity::kDefaultProduct);
    // Without a file the save key falls back as well, so "slimeRecord" from the first call does
    // not linger.
    EXPECT_EQ(SaveSystem_Manager::SaveKey(), SaveSystem_Manager::DefaultSaveKey);
}

TEST_F(RecordFixture, BadNamesAreErrorsNamingTheFileAndMember) {
    struct Case {
        const char* config;
        const char* named;
    };
    // The cases cover a name that climbs out of its folder, an empty one, a number where text
    // belongs and a name with a path separator.
    for (const Case& c :
         {Case{R"({"productName": "../other"})", "productName"}, Case{R"({"organization": ""})", "organization"},
          Case{R"({"saveKey": 7})", "saveKey"}, Case{R"({"organization": "a/b"})", "organization"}}) {
        WriteConfig(c.config);
        try {
            ProjectRemocon::ApplyIdentity_Func(AppIdentity{});
            ADD_FAILURE() << c.config << " was taken";
        } catch (const AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("ProjectRemocon.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        // A refused file must leave the identity as it was, not half applied.
        EXPECT_EQ(AppIdentity::Current().product, AppIdentity::kDefaultProduct) << c.config;
    }
}

}  // namespace
