/*
 * Drives the save manager through loop frames and application events and checks what reaches the
 * settings store. The SaveSystemTest cases put a record source and a recording manager into a
 * world, ask for saves through Save_Func or the pause and quit notices, and compare write times or
 * stored text with the source's record. Reading at startup is tested through static functions with
 * no manager in the world, and the scheduler behind deferred saves is also run on its own.
 * Provider, time scale and quit state are static, so the fixtures set or reset them around each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/time/Sequence_C.h"
#include "platform/runtime/Log.h"
#include "platform/store/SqliteDb.h"
#include "tests/framework/save/SaveFixtures.h"

using namespace engine;
using Brindle::FrameWork::Application_C;
using Brindle::SaveSystem::SaveSystem_Manager;
using save_test::RecordingSave;
using save_test::RecordSource;

namespace {

// Unscaled time that one loop step adds, and so the finest precision a write time can have here.
constexpr double kFrame = FrameLoop::kHeadlessDelta;
const std::string kKey(SaveSystem_Manager::SaveKey());

struct SaveSystemTest : save_test::StoreFixture {
    World world;
    FrameLoop loop{world};
    RecordingSave* save = nullptr;
    RecordSource* source = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        SceneObject* o = world.CreateObject("Save");
        source = o->AddComponent<RecordSource>();
        save = o->AddComponent<RecordingSave>();
        // Layers run in ascending order. The scheduler takes its interval at layer 0, so the
        // assets in force at this point fix it: none are chosen yet, which gives 3 seconds.
        for (int layer = 0; layer < 3; ++layer) save->Init_Func(layer);
        SaveSystem_Manager::userDataProvider = source;
    }
    void TearDown() override {
        // The paused case leaves the scale at 0, which would hold game time still for whatever
        // test runs next.
        Time::SetTimeScale(1);
        StoreFixture::TearDown();
    }
};

// One row of the schedule table, in unscaled seconds. Request times must ascend, because the test
// looks only at the front of each list.
struct ScheduleCase {
    const char* name;
    std::vector<double> deferred;   // request times
    std::vector<double> immediate;  // request times
    float timeScale;
    std::vector<double> writes;  // expected write times
};

class DeferredSchedule : public SaveSystemTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(DeferredSchedule, AtMostOneWritePerIntervalOnRealTime) {
    const ScheduleCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::vector<double> deferred = c.deferred, immediate = c.immediate;
    // 4.5 seconds reach past the second scheduled write, at about 3, and stop well before a third
    // could fall due at about 6.
    while (Time::UnscaledTimePrecise() < 4.5) {
        // The tiny margin lets a request timed at 1.5 go out on the frame that lands there even
        // when the summed frame times fall a hair short.
        const double now = Time::UnscaledTimePrecise() + 1e-9;
        for (auto* list : {&deferred, &immediate}) {
            const bool isImmediate = list == &immediate;
            while (!list->empty() && list->front() <= now) {
                // Requests go in before the step, so a deferred one made at time 0 is written
                // during the first step, at kFrame.
                save->Save_Func(isImmediate);
                list->erase(list->begin());
            }
        }
        loop.Step();
    }
    ASSERT_EQ(save->writes.size(), c.writes.size()) << c.name;
    for (size_t i = 0; i < c.writes.size(); ++i) {
        // Requests and writes fall on frame boundaries, so a time may be off by up to one frame;
        // the extra one percent absorbs float rounding.
        EXPECT_NEAR(save->writes[i], c.writes[i], kFrame * 1.01) << c.name << " write " << i;
    }
    if (c.writes.empty()) {
        EXPECT_FALSE(Store().HasKey(kKey));
    } else {
        EXPECT_EQ(Store().GetString(kKey), source->record.dump());
    }
}

// In "bursts" three requests make two writes: the one at 0 is served after a frame, and those at 1
// and 1.5 share the write three seconds later. In "immediate" the save asked for at 2 goes out on
// the first frame at or after 2, so its expected time is the middle of that frame.
INSTANTIATE_TEST_SUITE_P(Save, DeferredSchedule,
                         ::testing::Values(
                             // The first request is served on the next frame; the next ones wait for the interval.
                             ScheduleCase{"bursts", {0, 1, 1.5}, {}, 1, {kFrame, kFrame + 3}},
                             // An immediate save writes at once and leaves the pending request and the schedule alone.
                             ScheduleCase{"immediate", {0, 1}, {2}, 1, {kFrame, 2 + kFrame / 2, kFrame + 3}},
                             // Time scale 0 holds game time, not the watcher.
                             ScheduleCase{"paused", {0, 1, 1.5}, {}, 0, {kFrame, kFrame + 3}},
                             ScheduleCase{"quiet", {}, {}, 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, ApplicationEventsTellTheSubscribersNewestFirstThenWriteAtOnce) {
    std::vector<std::string> calls;
    save->Subscribe_OnQuit_Func([&] { calls.push_back("older"); });
    save->Subscribe_OnQuit_Func([&] {
        calls.push_back("newer");
        // The record changes inside a subscriber, so the stored value climbs 1, 2, 3 over the
        // three events; a write made before the subscribers ran would be one behind.
        source->record["value"] = source->record["value"].get<int>() + 1;
    });
    struct Case {
        const char* name;
        void (*notify)();
    } cases[] = {{"pause", [] { Application_C::NotifyPause(true); }},
                 {"resume", [] { Application_C::NotifyPause(false); }},
                 {"quit", [] { Application_C::NotifyQuit(); }}};
    int expected = 0;
    for (const Case& c : cases) {
        calls.clear();
        const size_t writesBefore = save->writes.size();
        c.notify();
        ++expected;
        EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"})) << c.name;
        EXPECT_EQ(save->writes.size(), writesBefore + 1) << c.name;
        // The write carries what the subscribers stamped.
        EXPECT_EQ(nlohmann::json::parse(Store().GetString(kKey))["value"], expected) << c.name;
    }
    // A second quit notice is not a second quit.
    Application_C::NotifyQuit();
    // One write each for pause, resume and the first quit. The quit state outlives a test, which
    // is why the fixture resets it on both sides.
    EXPECT_EQ(save->writes.size(), 3u);
}

// A deferred save never waits for the disk: with the file held by another
// writer the frame goes on, the record reads back at once, and the quit's save
// waits for it and writes after it, both on disk when the quit returns.
TEST_F(SaveSystemTest, ADeferredSaveLeavesTheFrameAndTheQuitWaitsForIt) {
    const std::filesystem::path file = Store().File();
    LogCapture log;
    {
        SqliteDb other(file);
        // The open transaction keeps the file busy until the inner scope ends, so the deferred
        // save can be accepted but cannot reach the disk.
        SqliteTransaction holding(other);
        source->record["value"] = 1;
        save->Save_Func(false);
        loop.Step();
        ASSERT_EQ(save->writes.size(), 1u);
        // The store already answers with the new record while the success line is still absent,
        // which shows that the frame did not wait for the disk.
        EXPECT_EQ(Store().GetString(kKey), source->record.dump());
        EXPECT_FALSE(log.Contains("saved the user record")) << log.Text();
    }
    source->record["value"] = 2;
    Application_C::NotifyQuit();
    // A separate connection reads the file itself, so the check does not rest on what the store
    // holds in memory.
    SqliteDb reader(file);
    SqliteStatement get(reader, "SELECT value FROM settings WHERE key = ?1");
    ASSERT_TRUE(get.Bind(1, kKey).Step());
    EXPECT_EQ(nlohmann::json::parse(get.Text(0))["value"], 2);
    // Two lines mean that the held-up write of value 1 was finished, not dropped, before value 2
    // followed it.
    EXPECT_EQ(log.Count("saved the user record"), 2) << log.Text();
    EXPECT_FALSE(log.Contains("cannot write")) << log.Text();
}

TEST_F(SaveSystemTest, UnsubscribedQuitActionsAreNotCalled) {
    int called = 0;
    // Subscribing twice and unsubscribing must recognise the same action, so one named object is
    // passed to all three calls.
    Brindle::Action<> action([&] { ++called; });
    save->Subscribe_OnQuit_Func(action);
    save->Subscribe_OnQuit_Func(action);  // no duplicates
    Application_C::NotifyPause(true);
    EXPECT_EQ(called, 1);
    save->Unsubscribe_OnQuit_Func(action);
    Application_C::NotifyPause(false);
    EXPECT_EQ(called, 1);
}

TEST_F(SaveSystemTest, WithoutAUserSystemNothingIsWrittenAndTheStoredRecordStays) {
    Store().SetString(kKey, R"({"value":7})");
    SaveSystem_Manager::userDataProvider = nullptr;
    LogCapture log;
    // Quiet mode keeps the expected warning off the test output; the capture still receives it.
    Log::SetQuiet(true);
    save->Save_Func(true);
    Application_C::NotifyPause(true);
    Log::SetQuiet(false);
    EXPECT_EQ(Store().GetString(kKey), R"({"value":7})");
    EXPECT_TRUE(log.Contains("no user record")) << log.Text();
}

TEST_F(SaveSystemTest, ADestroyedSaveManagerLeavesTheApplicationEvents) {
    const size_t listeners = Application_C::ListenerCount();
    world.Destroy(save->gameObject());
    // The step gives the destruction time to take effect before the listeners are counted. From
    // here on save and source must not be used.
    loop.Step();
    EXPECT_EQ(Application_C::ListenerCount(), listeners - 1);
    Application_C::NotifyPause(true);  // nothing left to call
    EXPECT_FALSE(Store().HasKey(kKey));
}

struct StartupReadCase {
    const char* name;
    const char* assets;  // "" = no data manager
    std::optional<std::string> stored;
    bool found;
};

// Built on the plain store fixture, so no save manager exists when the static read runs.
class StartupRead : public save_test::StoreFixture, public ::testing::WithParamInterface<StartupReadCase> {};

TEST_P(StartupRead, ReadsTheStoredTextOnlyWhenSavingIsActiveAndTheTextIsNotBlank) {
    const StartupReadCase& c = GetParam();
    World world;
    UseAssets(c.assets);
    if (c.stored) Store().SetString(kKey, *c.stored);
    std::optional<std::string> text;
    EXPECT_EQ(SaveSystem_Manager::TryGetUserData_Func(text), c.found) << c.name;
    EXPECT_EQ(text.has_value(), c.found) << c.name;
    if (c.found) {
        EXPECT_EQ(*text, *c.stored) << c.name;
    }
    // This asks a different question from the read above: for the blank and inactive rows no text
    // is handed out, yet the answer here is true because a record is stored.
    EXPECT_EQ(SaveSystem_Manager::IsHaveSaveData_Func(), c.stored.has_value()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Save, StartupRead,
                         ::testing::Values(StartupReadCase{"no_data_manager", "", R"({"a":1})", true},
                                           StartupReadCase{"active", "active", R"({"a":1})", true},
                                           StartupReadCase{"inactive_ignores_the_record", "inactive", R"({"a":1})",
                                                           false},
                                           StartupReadCase{"blank", "active", "  \n", false},
                                           StartupReadCase{"nothing_stored", "active", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, TheIntervalComesFromTheDefinesOrIsThreeSeconds) {
    EXPECT_FLOAT_EQ(save->GetSaveInterval(), 3);
    EXPECT_FLOAT_EQ(save->reserveSystem->nextChangeTime, 3);
    UseAssets("active");
    EXPECT_FLOAT_EQ(save->GetSaveInterval(), 5);
    // Read once at layer 0: the running scheduler keeps its interval.
    EXPECT_FLOAT_EQ(save->reserveSystem->nextChangeTime, 3);
}

// Inactive saving stops the reading, not the writing: the old record is withheld from the caller
// and then replaced by the source's.
TEST_F(SaveSystemTest, InactiveSavingStillWritesOverTheStoredRecord) {
    UseAssets("inactive");
    Store().SetString(kKey, R"({"old":true})");
    std::optional<std::string> text;
    EXPECT_FALSE(SaveSystem_Manager::TryGetUserData_Func(text));
    save->Save_Func(false);
    loop.Step();
    EXPECT_EQ(Store().GetString(kKey), source->record.dump());
}

// The same text reuses its key, while different text gets the next free one: "{broken" goes under
// ".unreadable" both times, and "[1,2]" then goes under ".unreadable.2".
TEST_F(SaveSystemTest, UnreadableTextIsKeptUnderAKeyOfItsOwnNeverOverwritten) {
    LogCapture log;
    Log::SetQuiet(true);
    const std::string first = SaveSystem_Manager::KeepUnreadableUserData_Func("{broken", "the text is not JSON");
    const std::string again = SaveSystem_Manager::KeepUnreadableUserData_Func("{broken", "the text is not JSON");
    const std::string second = SaveSystem_Manager::KeepUnreadableUserData_Func("[1,2]", "no record");
    Log::SetQuiet(false);
    EXPECT_EQ(first, kKey + ".unreadable");
    EXPECT_EQ(again, first);
    EXPECT_EQ(second, kKey + ".unreadable.2");
    EXPECT_EQ(Store().GetString(first), "{broken");
    EXPECT_EQ(Store().GetString(second), "[1,2]");
    EXPECT_TRUE(log.Contains(first)) << log.Text();
    EXPECT_TRUE(log.Contains("the text is not JSON")) << log.Text();
}

}  // namespace

namespace {

// With no host given, the scheduler borrows the shared sequence runner, so the loop's steps drive
// it without any save manager.
TEST(ReserveSystem, WithoutAHostItRunsOnTheFrameworkRunnerUntilDeactivated) {
    World world;
    FrameLoop loop(world);
    int runs = 0;
    LogCapture log;  // the runner is created on first use, with its warning
    Log::SetQuiet(true);
    Brindle::ReserveSystem::ReserveSystem reserve(1, [&] { ++runs; });
    Log::SetQuiet(false);
    ASSERT_NE(reserve.GetHost(), nullptr);
    EXPECT_EQ(reserve.GetHost(), Brindle::Sequence_C::GetRunner());
    reserve.Activate_Func();
    reserve.OnReserve_Func(false);
    loop.Step();
    EXPECT_EQ(runs, 1);
    reserve.OnReserve_Func(true);  // immediate: at once, schedule untouched
    EXPECT_EQ(runs, 2);
    reserve.OnReserve_Func(false);
    reserve.Deactivate_Func();
    // Twice the one-second interval, so a scheduler that was still active would have served the
    // pending request by now.
    loop.StepSeconds(2);
    EXPECT_EQ(runs, 2);
    // Deactivating stops the serving but does not forget the request.
    EXPECT_TRUE(reserve.isReserve);
}

}  // namespace
