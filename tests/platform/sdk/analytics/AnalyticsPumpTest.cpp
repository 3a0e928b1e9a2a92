// The frame loop completes analytics work: no one calls Poll by hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/loop/FrameLoop.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "tests/platform/sdk/analytics/AnalyticsTestSupport.h"
#include "tests/support/LoopbackCollector.h"

namespace engine {
namespace {

// Steps frames (sleeping a little between them, as a real frame would) until
// the task completes; 10 s at most.
template <class T>
bool StepUntil(FrameLoop& loop, const AnalyticsTask<T>& task) {
    // The second check skips the sleep after the step that completed the task, so a quick task
    // costs no extra 5 ms.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        loop.Step();
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return task.IsCompleted();
}

class AnalyticsPumped : public test::AnalyticsFixture {};

TEST_F(AnalyticsPumped, TheFrameLoopStartsTheServiceAndFlushesAQueuedEventToTheCollector) {
    test::LoopbackCollector collector;
    store_->SetString(AnalyticsService::kCollectorUrlKey, collector.Url());
    World world;
    // The loop is given the world and not the service, and this test makes no call to Poll. If
    // stepping a frame stopped completing analytics work, both waits below would run into their
    // time limit.
    FrameLoop loop(world);
    AnalyticsService service(*store_);

    auto init = service.InitializeAsync();
    // A false return means the limit was reached. The assertion then ends the test before Result
    // is asked of an unfinished task.
    ASSERT_TRUE(StepUntil(loop, init));
    EXPECT_TRUE(service.IsInitialized());

    service.CustomData("LogEvent_Defeat", {{"StageID", 4}, {"TryCount", 2}});
    auto flush = service.Flush();
    ASSERT_TRUE(StepUntil(loop, flush));
    EXPECT_EQ(flush.Result().status, FlushResult::Status::Sent) << flush.Result().message;
    EXPECT_TRUE(service.QueuedEvents().empty());
    auto requests = collector.Requests();
    // One recorded event must give exactly one request, even though the loop may step many frames
    // during the upload.
    ASSERT_EQ(requests.size(), 1u);
    nlohmann::json body = nlohmann::json::parse(requests[0].body);
    ASSERT_EQ(body["events"].size(), 1u);
    EXPECT_EQ(body["events"][0]["name"], "LogEvent_Defeat");
    EXPECT_EQ(body["events"][0]["params"], nlohmann::json::parse(R"({"StageID":4,"TryCount":2})"));
}

}  // namespace
}  // namespace engine
