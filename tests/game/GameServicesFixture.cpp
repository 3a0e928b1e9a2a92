/*
 * Starts the game's data, save and user systems for a test and shields them from the machine's own
 * state. SetUp must come before a GameRun is built, since starting the systems reads the store,
 * the clock and the device language that SetUp prepares. TearDown gives back the language, clock
 * and time zone.
 */
#include "tests/game/GameServicesFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "framework/save/Application_C.h"
#include "BrindleSourceDir.h"
#include "framework/time/TimeSystem_Manager.h"
#include "platform/core/ResourcePath.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"

namespace game_test {

GameRun::GameRun() { Start(); }

GameRun::GameRun(QuietStart) {
    engine::Log::SetQuiet(true);
    // A throwing constructor gets no destructor call, so the quiet flag is cleared here before the
    // exception goes on.
    try {
        Start();
    } catch (...) {
        engine::Log::SetQuiet(false);
        throw;
    }
    engine::Log::SetQuiet(false);
}

void GameRun::Start() {
    db = ::DataBase_Manager::Instance();
    engine::SceneObject* o = world.CreateObject("Systems");
    save = o->AddComponent<::SaveSystem_Manager>();
    user = o->AddComponent<::UserSystem_Manager>();
    // Layer 1 of any system runs after layer 0 of all three.
    for (int layer = 0; layer < 3; ++layer) {
        if (db) db->Init_Func(layer);
        save->Init_Func(layer);
        user->Init_Func(layer);
    }
}

FixtureAssets::FixtureAssets(std::string_view folder) : old_(engine::ResourcePath::Root()) {
    engine::ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/game/fixtures" / folder);
}

FixtureAssets::~FixtureAssets() { engine::ResourcePath::SetRoot(old_); }

void GameServicesTest::SetUp() {
    static int counter = 0;
    // The process id separates test programs running side by side; the counter separates tests
    // within one.
    dataDir = std::filesystem::temp_directory_path() /
              ("brindle-game-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dataDir);
    engine::SettingsStore::SetDataDir(dataDir);
    if (const char* tz = std::getenv("TZ")) {
        hadTz = true;
        oldTz = tz;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    // Reads the member at call time, so assigning now moves the clock.
    clock = std::make_unique<engine::ScopedClock>([this] { return now; });
    engine::NetworkTimeSettings offline;
    offline.servers.clear();
    Brindle::TimeSystem_Manager::SetNetworkTimeSettings(offline);
    engine::Device::SetLanguageOverride(engine::SystemLanguage::Korean);
    Brindle::FrameWork::Application_C::ResetQuit_Func();
}

void GameServicesTest::TearDown() {
    engine::Device::SetLanguageOverride(std::nullopt);
    clock.reset();
    if (hadTz) {
        setenv("TZ", oldTz.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    Brindle::FrameWork::Application_C::ResetQuit_Func();
    // With an error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace game_test
