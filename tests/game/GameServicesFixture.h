#pragma once
// The game's data, save and user systems started in a fresh world against a
// temporary data folder, with the clock pinned.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/DataBase_Manager.h"
#include "game/services/SaveSystem_Manager.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateTime.h"
#include "platform/store/SettingsStore.h"

namespace game_test {

// Starts a run with stderr quiet: the complaints a test expects of the start-up
// still reach the log's listeners (a LogCapture).
struct QuietStart {};
inline constexpr QuietStart kQuietStart{};

// The systems of one run: a world, its loop and the three systems started in layers.
struct GameRun {
    engine::World world;
    engine::FrameLoop loop{world};
    ::DataBase_Manager* db = nullptr;
    ::SaveSystem_Manager* save = nullptr;
    ::UserSystem_Manager* user = nullptr;
    GameRun();
    explicit GameRun(QuietStart);

private:
    void Start();
};

// Points the asset root at a folder of tests/game/fixtures while alive, then
// puts the old root back (also when an assertion ends the test early).
class FixtureAssets {
public:
    explicit FixtureAssets(std::string_view folder);
    ~FixtureAssets();
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;

private:
    std::filesystem::path old_;
};

struct GameServicesTest : ::testing::Test {
    std::filesystem::path dataDir;
    engine::DateTime now{2026, 3, 14, 9, 26, 53, engine::DateTimeKind::Utc};
    std::unique_ptr<engine::ScopedClock> clock;
    std::string oldTz;
    bool hadTz = false;

    void SetUp() override;
    void TearDown() override;
    engine::SettingsStore& Store() { return engine::SettingsStore::Main(); }
    static std::string Key() { return ::SaveSystem_Manager::SaveKey(); }
};

}  // namespace game_test
