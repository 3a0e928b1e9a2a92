// The game's save under SIGKILL: a scene that adds a try and saves at once every
// frame, killed at random moments while it writes; each kill must leave the
// previous record or a newer one, never a missing, torn or reset one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "GameProcess.h"
#include "platform/store/SettingsStore.h"
#include "BrindleSourceDir.h"

using namespace apptest;
using Json = nlohmann::json;

namespace {

const char* kRecordKey = "!B@r#i$n%d^l&e*";

// The record's tries as another process sees them while the game runs.
std::optional<long long> TriesNow(const std::filesystem::path& file) {
    std::optional<long long> tries;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* get = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &get, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(get, 1, kRecordKey, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(get) == SQLITE_ROW) {
            Json record = Json::parse(reinterpret_cast<const char*>(sqlite3_column_text(get, 0)), nullptr, false);
            if (record.is_object()) tries = record["userCommonData"]["tryCount"].get<long long>();
        }
        sqlite3_finalize(get);
    }
    sqlite3_close_v2(db);
    return tries;
}

TEST(SaveKill, EveryKillLeavesThePreviousOrANewerRecord) {
    const std::filesystem::path dir = TempPath("savekill");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / engine::SettingsStore::kFileName;
    // Values no default has: a reset or a torn record would show.
    const Json seeded = Json::parse(R"({"userCommonData": {"bestStage": 37, "tryCount": 5000, "isTutorialDone": true},
                                        "userWealthDataList": [{"wealthType": 1, "quantity": 4711}]})");
    engine::SettingsStore::Open(dir)->SetString(kRecordKey, seeded.dump());

    std::mt19937 random(20240917);
    std::uniform_int_distribution<int> afterFirstWriteMs(0, 400);
    long long previous = 5000;
    for (int round = 0; round < 100; ++round) {
        GameProcess p({BRINDLE_SOURCE_DIR "/tests/app/fixtures/SaveHammer.json", "--headless", "--size", "64x36",
                       "--data-dir", dir.string()});
        // Kill it at a random moment once it writes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (TriesNow(file).value_or(previous) <= previous && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(afterFirstWriteMs(random)));
        p.Signal(SIGKILL);
        RunResult r = p.Wait(20);
        ASSERT_EQ(r.exitCode, -1) << "round " << round << ": the game ended by itself: " << r.err;

        auto store = engine::SettingsStore::Open(dir);
        ASSERT_TRUE(store->HasKey(kRecordKey)) << "round " << round << ": the record is missing";
        std::string text = store->GetString(kRecordKey);
        Json record = Json::parse(text, nullptr, false);
        ASSERT_TRUE(record.is_object()) << "round " << round << ": torn record " << text.substr(0, 80);
        ASSERT_EQ(record["userCommonData"]["bestStage"], 37)
            << "round " << round << ": reset to " << text.substr(0, 120);
        ASSERT_EQ(record["userCommonData"]["isTutorialDone"], true) << "round " << round;
        ASSERT_EQ(record["userWealthDataList"][0]["quantity"], 4711) << "round " << round;
        long long tries = record["userCommonData"]["tryCount"].get<long long>();
        ASSERT_GT(tries, previous) << "round " << round << ": the kill lost the writes the game made";
        previous = tries;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
