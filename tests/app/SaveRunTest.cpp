#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "platform/store/SettingsStore.h"

using namespace apptest;
using Json = nlohmann::json;

namespace {

const char* kRecordKey = "!B@r#i$n%d^l&e*";

struct DataDir {
    std::filesystem::path dir = TempPath("savedata");
    DataDir() { std::filesystem::create_directories(dir); }
    ~DataDir() { std::filesystem::remove_all(dir); }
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
        GameProcess p({"scenes/FrameworkSmoke", "--headless", "--size", "64x36", "--data-dir", data.dir.string()});
        ASSERT_TRUE(p.WaitUntilRunning()) << "signal " << sig << ": the run did not start";
        p.Signal(sig);
        RunResult r = p.Wait(20);
        ASSERT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
        Json record = data.Record();
        ASSERT_TRUE(record.is_object()) << "the quit on signal " << sig << " did not save";
        EXPECT_GT(record["lastOffTime"]["tick"].get<long long>(), 0);
    }
}

}  // namespace
