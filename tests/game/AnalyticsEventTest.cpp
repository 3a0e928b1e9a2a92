/*
 * Checks what a game event becomes once it is queued for analytics. The fixture builds an
 * AnalyticsService on the test store and hands it to LogSystem_Manager as a raw pointer, and
 * AnalyticsRun adds the manager to a game world and starts its layers in order. A test then
 * supplies the play values through SetParamSource_Func, raises an event and reads back the queue
 * and the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/LogEventName.h"
#include "game/services/LogSystem_Manager.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameServicesFixture.h"

namespace {

using game_test::GameRun;

struct AnalyticsEventTest : game_test::GameServicesTest {
    std::unique_ptr<engine::AnalyticsService> service;
    void SetUp() override {
        GameServicesTest::SetUp();
        // Cleared before the service is built, so a collector set in the surrounding environment
        // has no part in the test.
        unsetenv(std::string(engine::AnalyticsService::kCollectorUrlEnv).c_str());
        service = std::make_unique<engine::AnalyticsService>(Store());
        ::LogSystem_Manager::SetService_Func(service.get());
    }
    // The static pointer is cleared before the service is destroyed, or it would dangle. The base
    // teardown comes last, because the service was built on Store().
    void TearDown() override {
        ::LogSystem_Manager::SetService_Func(nullptr);
        service.reset();
        GameServicesTest::TearDown();
    }
};

struct AnalyticsRun : GameRun {
    ::LogSystem_Manager* log = nullptr;
    AnalyticsRun() {
        log = world.CreateObject("Analytics")->AddComponent<::LogSystem_Manager>();
        for (int layer = 0; layer < 3; ++layer) log->Init_Func(layer);
    }
};

TEST_F(AnalyticsEventTest, ADefeatCarriesTheStageTheRecordAndEveryStoreLevel) {
    AnalyticsRun run;
    ASSERT_EQ(::LogSystem_Manager::Instance.Get(), run.log);
    ASSERT_EQ(Brindle::SDK::TrackingLog::LogSystem_Manager::Instance.Get(), run.log);
    run.user->common.SetBestStage_Func(12);
    for (int i = 0; i < 3; ++i) run.user->common.AddTryCount_Func();
    // Indexed by the type the manager asks for: AttackUp reads levels[0] = 2, HealUp levels[2] = 1
    // and AllKill levels[4] = 3.
    const int levels[] = {2, 0, 1, 0, 3};
    run.log->SetParamSource_Func({[] { return 7; }, [&](int type) { return levels[type]; }});

    engine::LogCapture lines;
    run.log->OnLogOverride_Func(LogEventName::LogEvent_Defeat);
    auto queued = service->QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "LogEvent_Defeat");
    const nlohmann::json params = nlohmann::json::parse(queued[0].json)["params"];
    const nlohmann::json expected = {{"StageID", 7}, {"BestStageID", 12}, {"TryCount", 3},     {"AttackUp", 2},
                                     {"HpMaxUp", 0}, {"HealUp", 1},       {"GoldRewardUp", 0}, {"AllKill", 3}};
    EXPECT_EQ(params, expected);
    EXPECT_EQ(lines.Count("Brindle TrackingLog) Event Name : LogEvent_Defeat"), 1);

    run.log->OnLogOverride_Func(LogEventName::LogEvent_Victory);
    ASSERT_EQ(service->QueuedEvents().size(), 2u);
    EXPECT_EQ(service->QueuedEvents()[1].name, "LogEvent_Victory");
}

TEST_F(AnalyticsEventTest, WithoutASourceForThePlayValuesNothingIsSent) {
    AnalyticsRun run;
    engine::Log::SetQuiet(true);
    engine::LogCapture lines;
    run.log->OnLogOverride_Func(LogEventName::LogEvent_Defeat);
    // The stage now has a source but the level function is empty, so the refusal moves on from the
    // stage to the store levels.
    run.log->SetParamSource_Func({[] { return 1; }, {}});
    run.log->OnLogOverride_Func(LogEventName::LogEvent_Victory);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(service->QueuedEvents().empty());
    EXPECT_TRUE(lines.Contains("LogEvent_Defeat not sent: no source for the stage"));
    EXPECT_TRUE(lines.Contains("LogEvent_Victory not sent: no source for the store levels"));
}

}  // namespace
