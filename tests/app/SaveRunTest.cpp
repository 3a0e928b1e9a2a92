/*
 * Runs the game as a separate process on a temporary data folder, then opens that folder's
 * settings store directly to see what was saved. DataDir owns the folder and converts the stored
 * text to and from JSON, so a test can seed or alter the record between runs. The tests cover a
 * save read back by a second run, a save on a quit signal, and two runs competing for one folder.
 * The store is read only after the process has ended, so the checks see its final state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "platform/store/SettingsStore.h"

using namespace apptest;
using Json = nlohmann::json;

namespace {

// The whole record sits under this one key as JSON text; with a different key than the game's,
// Record() would find nothing.
const char* kRecordKey = "!B@r#i$n%d^l&e*";

// Removal happens in the destructor, so the folder also goes when a failed ASSERT leaves the test
// early.
struct DataDir {
    std::filesystem::path dir = TempPath("savedata");
    DataDir() { std::filesystem::create_directories(dir); }
    ~DataDir() { std::filesystem::remove_all(dir); }
    // Gives JSON null when the key is absent, which the callers' is_object() checks catch;
    // malformed text makes parse throw and fails the test.
    Json Record() const {
        auto store = engine::SettingsStore::Open(dir);
        if (!store->HasKey(kRecordKey)) return nullptr;
        return Json::parse(store->GetString(kRecordKey));
    }
    void Write(const Json& record) const { engine::SettingsStore::Open(dir)->SetString(kRecordKey, record.dump()); }
};

// The framework's start-up scene, run from the command line twice against one data folder.
TEST(SaveRun, TheRecordIsWrittenAndTheNextRunReadsItBack) {
    DataDir data;
    RunResult first =
        RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "4", "--data-dir", data.dir.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    Json written = data.Record();
    ASSERT_TRUE(written.is_object()) << "no record after the first run";
    long long firstOff = written["lastOffTime"]["tick"].get<long long>();
    EXPECT_GT(firstOff, 0);

    // A value only a read-back can keep: the next run starts from what is stored.
    written["userCommonData"]["tryCount"] = 7;
    // Only tryCount was altered, so the stored lastOffTime is still the first run's and serves as
    // the lower bound for the second run's.
    data.Write(written);
    RunResult second =
        RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "1", "--data-dir", data.dir.string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    Json again = data.Record();
    EXPECT_EQ(again["userCommonData"]["tryCount"], 7);
    EXPECT_GE(again["lastOffTime"]["tick"].get<long long>(), firstOff);
}

TEST(SaveRun, ATerminateOrHangUpSignalSavesAtOnce) {
    for (int sig : {SIGTERM, SIGHUP}) {
        DataDir data;
        // No --until-seconds here: the run has to end through the signal. Being declared after
        // data, the process object is destroyed before the folder is removed.
        GameProcess p({"scenes/FrameworkSmoke", "--headless", "--size", "64x36", "--data-dir", data.dir.string()});
        // Until a process handles them, SIGTERM and SIGHUP simply end it, so the signal has to
        // wait for the run to start.
        ASSERT_TRUE(p.WaitUntilRunning()) << "signal " << sig << ": the run did not start";
        p.Signal(sig);
        RunResult r = p.Wait(20);
        ASSERT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
        Json record = data.Record();
        ASSERT_TRUE(record.is_object()) << "the quit on signal " << sig << " did not save";
        EXPECT_GT(record["lastOffTime"]["tick"].get<long long>(), 0);
    }
}

struct SharedFolderCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    bool firstThroughLink;  // which run names the folder through a symbolic link
    int endFirst;           // how the first run ends
};

class SaveRunSharedFolder : public ::testing::TestWithParam<SharedFolderCase> {};

// Two runs on one data folder would each write their whole record over the
// other's: the second is refused while the first runs, whichever name each
// gives the folder, and the first's end (a crash included) frees the folder.
TEST_P(SaveRunSharedFolder, ASecondRunIsRefusedUntilTheFirstEnds) {
    const SharedFolderCase& c = GetParam();
    DataDir data;
    const std::filesystem::path link = TempPath("savedata-link");
    // A link left by an interrupted run would make create_directory_symlink throw.
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(data.dir, link);
    const std::string first = (c.firstThroughLink ? link : data.dir).string();
    const std::string second = (c.firstThroughLink ? data.dir : link).string();
    Json seeded = Json::parse(R"({"userCommonData": {"bestStage": 6, "tryCount": 77}})");
    data.Write(seeded);

    GameProcess running({"scenes/FrameworkSmoke", "--headless", "--size", "64x36", "--data-dir", first});
    // The second run must not start before the first has the folder, so this polls the log for the
    // scene's start line, for at most 60 s.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadAll(data.dir / "brindle.log").find("running scenes/FrameworkSmoke") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    RunResult refused = RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "1", "--data-dir", second});
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_NE(refused.err.find("is in use by another Brindle run (process "), std::string::npos) << refused.err;
    // The message has to give the folder as the second run named it, not the name the first run
    // used.
    EXPECT_NE(refused.err.find(second), std::string::npos) << refused.err;

    running.Signal(c.endFirst);
    RunResult ended = running.Wait(20);
    // SIGKILL can't be handled, so that run reports -1, while SIGTERM leads to an orderly exit
    // with 0.
    EXPECT_EQ(ended.exitCode, c.endFirst == SIGTERM ? 0 : -1) << ended.err;
    EXPECT_EQ(data.Record()["userCommonData"]["tryCount"], 77);

    // Same name that was refused above, so success here comes from the first run having ended.
    RunResult after = RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "0.5", "--data-dir", second});
    EXPECT_EQ(after.exitCode, 0) << after.err;
    // Deletes the link only; the folder behind it belongs to data.
    std::filesystem::remove(link);
}

INSTANTIATE_TEST_SUITE_P(Orders, SaveRunSharedFolder,
                         ::testing::Values(SharedFolderCase{"LinkSecondFirstQuits", false, SIGTERM},
                                           SharedFolderCase{"LinkFirstFirstCrashes", true, SIGKILL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
