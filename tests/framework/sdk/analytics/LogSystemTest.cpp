/*
 * Runs a logging component against a real SDK service whose store sits in a temporary folder, and
 * judges it by the queued events, the stored values and the captured log lines. Start() builds the
 * service, hands it to the component's class and then runs init layers 0 to 2. Initialization ends
 * some frames later, so tests that depend on it step frames with StepUntil first. Settings that
 * steer the consent check have to be in the store before Start().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "framework/sdk/analytics/LogSystem_AnalyticsService.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/TempDir.h"

namespace {

using Brindle::SDK::TrackingLog::LogSystem_AnalyticsService;
using Brindle::SDK::TrackingLog::LogSystem_Manager;
using ParamData = LogSystem_Manager::ParamData;

// Makes OnInitializeDone_Func callable from a test, so that a result can be passed in directly
// without waiting for the SDK to produce it.
class TestLog : public LogSystem_AnalyticsService {
    BRINDLE_COMPONENT(TestLog, LogSystem_AnalyticsService)
public:
    using LogSystem_Manager::OnInitializeDone_Func;
};

// A wrapper on its own SDK instance over a store in a fresh folder.
struct LogSystemTest : ::testing::Test {
    engine::test::TempDir dir;
    // Members are built in the order they are declared and destroyed in reverse: the folder exists
    // before the store opens on it, and the service below, which refers to the store, goes before
    // the store does.
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dir.Path());
    std::unique_ptr<engine::AnalyticsService> service;
    engine::World world;
    engine::FrameLoop loop{world};
    // The component belongs to its object in the world; this is a plain pointer, null until
    // Start().
    TestLog* log = nullptr;
    engine::LogCapture lines;

    // A collector set in the shell that runs the tests would draw events away from the queue that
    // they count, so the variable is removed first.
    void SetUp() override { unsetenv(std::string(engine::AnalyticsService::kCollectorUrlEnv).c_str()); }
    // The service pointer is shared by the whole class. TearDown runs before the fixture's members
    // are destroyed, so the pointer is dropped while the service still exists.
    void TearDown() override { LogSystem_AnalyticsService::SetService_Func(nullptr); }

    void Start() {
        service = std::make_unique<engine::AnalyticsService>(*store);
        // The service is handed over before the layers run, so that it is in place when the
        // component initializes.
        LogSystem_AnalyticsService::SetService_Func(service.get());
        log = world.CreateObject("Analytics")->AddComponent<TestLog>();
        for (int layer = 0; layer < 3; ++layer) log->Init_Func(layer);
    }
    // Frames (each delivering the SDK's finished work) until the condition holds; 10 s at most.
    template <class F>
    bool StepUntil(F done) {
        // 2000 rounds of 5 ms give the 10 s. The condition is tested again right after the step,
        // so the round that fulfils it does not sleep.
        for (int i = 0; i < 2000 && !done(); ++i) {
            loop.Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Parses the queued text itself, so the tests compare what was serialized and not the values
    // that were passed in.
    nlohmann::json Params(size_t i) { return nlohmann::json::parse(service->QueuedEvents().at(i).json)["params"]; }
};

TEST_F(LogSystemTest, StartUpInitializesTheSdkAndLogsTheUserId) {
    engine::Log::SetQuiet(true);
    Start();
    EXPECT_EQ(LogSystem_Manager::Instance.Get(), log);
    // Start() only sets the work going; the flag turns true in a later frame, when the SDK's
    // result is delivered.
    EXPECT_FALSE(log->IsInitialize());
    ASSERT_TRUE(StepUntil([&] { return log->IsInitialize(); }));
    engine::Log::SetQuiet(false);
    const std::string id = log->GetUserID_Func();
    EXPECT_FALSE(id.empty());
    // This line was written while the log was quiet, so quiet mode does not keep lines from the
    // capture.
    EXPECT_TRUE(lines.Contains("Brindle TrackingLog) Init Result : True / (Msg) _userID : " + id));
    EXPECT_EQ(store->GetString(engine::AnalyticsService::kUserIdKey), id);
}

TEST_F(LogSystemTest, EventsReachTheQueueWithTheirParametersInOrder) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return log->IsInitialize(); }));
    log->OnLog_Func("LogEvent_Test", {ParamData("StageID", 7), ParamData("Name", std::string("Warrior")),
                                      ParamData("Rate", 0.5f), ParamData("Boss", true)});
    log->OnLog_Func("Single", "Key", 3);
    ASSERT_EQ(service->QueuedEvents().size(), 2u);  // no collector: they wait, none lost
    EXPECT_EQ(service->QueuedEvents()[0].name, "LogEvent_Test");
    nlohmann::json p = Params(0);
    EXPECT_EQ(p["StageID"], 7);
    EXPECT_EQ(p["Name"], "Warrior");
    // 0.5 has an exact binary form, so the float comes through the JSON text unchanged and can be
    // compared for equality. A value such as 0.1f could not.
    EXPECT_EQ(p["Rate"], 0.5);
    EXPECT_EQ(p["Boss"], true);
    EXPECT_EQ(Params(1)["Key"], 3);
    EXPECT_EQ(lines.Count("Brindle TrackingLog) Event Name : LogEvent_Test"), 1);
    // The first event had four parameters and the second had one, so a size of 1 shows that the
    // earlier keys are gone.
    EXPECT_EQ(log->paramDic.size(), 1u);  // reused: cleared and refilled for each event
}

TEST_F(LogSystemTest, BadEventsAreRefusedWithTheEventAndTheReasonNamed) {
    Start();
    engine::Log::SetQuiet(true);
    // A repeated key refuses the whole event; neither of the two values wins.
    log->OnLog_Func("Twice", {ParamData("A", 1), ParamData("A", 2)});
    log->OnLog_Func("", {ParamData("A", 1)});
    // JSON has no notation for infinity, so this value could not be written into an event.
    log->OnLog_Func("NotANumber", {ParamData("A", std::numeric_limits<float>::infinity())});
    log->SetLog_Func("Impression", false, {ParamData("AdType", std::string("Rewarded"))});
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(service->QueuedEvents().empty());
    EXPECT_TRUE(lines.Contains("Event Name : Twice not sent: the parameter 'A' is given twice"));
    EXPECT_TRUE(lines.Contains("Event Name : NotANumber not sent"));
    EXPECT_TRUE(lines.Contains("Event Name : Impression not sent"));
    // A line for an accepted event ends right after the name, while a refusal goes on with " not
    // sent". The newline in the search text tells the two apart.
    EXPECT_FALSE(lines.Contains("Event Name : Twice\n"));
}

TEST_F(LogSystemTest, AFailedConsentCheckIsLoggedAndLeavesTheWrapperUninitialized) {
    // Written before Start(), because the consent check belongs to the start-up. The text cannot
    // be read as a list of consents, which gives the InvalidConsentFlow reason below.
    store->SetString(engine::AnalyticsService::kRequiredConsentsKey, "not a list!");
    engine::Log::SetQuiet(true);
    Start();
    ASSERT_TRUE(StepUntil([&] { return lines.Contains("Brindle TrackingLog) Exception : "); }));
    // Three more frames give a late result the chance to arrive; without them the two checks for
    // its absence would prove little.
    loop.StepFrames(3);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(lines.Contains(" / Reason : InvalidConsentFlow"));
    EXPECT_FALSE(log->IsInitialize());
    EXPECT_FALSE(lines.Contains("Init Result"));
}

TEST_F(LogSystemTest, ADeniedConsentKeepsEventsOffTheQueue) {
    store->SetString(engine::AnalyticsService::kRequiredConsentsKey, "analytics");
    // The key of a single consent is the prefix followed by its name as it stands in the required
    // list.
    store->SetString(std::string(engine::AnalyticsService::kConsentKeyPrefix) + "analytics", "denied");
    engine::Log::SetQuiet(true);
    Start();
    // A denied consent still lets initialization finish, unlike the malformed list in the test
    // above; only the events are held back.
    ASSERT_TRUE(StepUntil([&] { return log->IsInitialize(); }));
    log->OnLog_Func("LogEvent_Defeat", "StageID", 1);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(service->QueuedEvents().empty());
}

TEST_F(LogSystemTest, TheStartUpResultLineCarriesAMessageOnlyWhenThereIsOne) {
    Start();
    engine::Log::SetQuiet(true);
    // A message of blanks counts as none: the line must end right after "False", which the newline
    // in the check below pins down.
    log->OnInitializeDone_Func(false, "   ");
    log->OnInitializeDone_Func(true, "");
    log->OnInitializeDone_Func(false, "no network");
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(lines.Contains("Brindle TrackingLog) Init Result : False\n"));
    EXPECT_TRUE(lines.Contains("Brindle TrackingLog) Init Result : True\n"));
    EXPECT_TRUE(lines.Contains("Brindle TrackingLog) Init Result : False / (Msg) no network"));
    EXPECT_FALSE(log->IsInitialize());
    EXPECT_EQ(log->GetLogKey_AD_Func(LogSystem_Manager::AdLogType::WatchDone), "WatchDone");
    EXPECT_EQ(log->GetLogKey_AD_Func(LogSystem_Manager::AdLogType::Fail), "Fail");
}

}  // namespace
