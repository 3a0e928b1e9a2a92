// Flushing to a collector on the loopback interface.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/device/AppIdentity.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "tests/platform/sdk/analytics/AnalyticsTestSupport.h"
#include "tests/support/LoopbackCollector.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class AnalyticsFlush : public test::AnalyticsFixture {
protected:
    // The base SetUp goes first: it opens store_, which the next line uses, and clears the
    // environment variable, which would win over the stored URL.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        store_->SetString(AnalyticsService::kCollectorUrlKey, collector_.Url());
    }
    // The environment belongs to the whole process, so a URL set by one test would reach the tests
    // after it.
    void TearDown() override { unsetenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str()); }

    // On a timeout this records a failure and returns a default FlushResult, so Result is not
    // called on a task that has not completed.
    FlushResult FlushAndWait(AnalyticsService& service) {
        auto task = service.Flush();
        EXPECT_TRUE(Await(service, task));
        return task.IsCompleted() ? task.Result() : FlushResult{};
    }

    test::LoopbackCollector collector_;
};

TEST_F(AnalyticsFlush, EventsArePostedAsJsonAndRemoved) {
    // The batch names the game that sent it.
    AppIdentity game;
    game.appIdentifier = "org.example.slime";
    // The identity is shared by the whole process; the test sets it back to the default further
    // down, once the posted id has been checked.
    AppIdentity::Set(game);
    AnalyticsService service(*store_);
    service.CustomData("LogEvent_Victory", {{"StageID", 25}, {"BestStageID", 25}, {"TryCount", 3}});
    service.CustomData("Other", {{"ok", false}, {"speed", 1.5f}});

    FlushResult result = FlushAndWait(service);
    EXPECT_EQ(result.status, FlushResult::Status::Sent) << result.message;
    EXPECT_EQ(result.sent, 2);
    EXPECT_EQ(result.queued, 0);
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_TRUE(service.QueuedEvents().empty());

    auto requests = collector_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/collect");
    EXPECT_EQ(requests[0].contentType, "application/json");
    Json body = Json::parse(requests[0].body);
    EXPECT_EQ(body["app"]["id"], "org.example.slime");
    AppIdentity::Set(AppIdentity{});
    ASSERT_EQ(body["events"].size(), 2u);
    const Json& first = body["events"][0];
    EXPECT_EQ(first["name"], "LogEvent_Victory");
    EXPECT_EQ(first["userId"], service.GetAnalyticsUserID());
    EXPECT_EQ(first["params"], Json::parse(R"({"StageID":25,"BestStageID":25,"TryCount":3})"));
    // The JSON library compares 25 and 25.0 as equal, so the comparison above would not notice an
    // integer sent as a float.
    EXPECT_TRUE(first["params"]["StageID"].is_number_integer());
    // 1.5 has an exact binary form, so the float can be compared without a tolerance.
    EXPECT_EQ(body["events"][1]["params"], Json::parse(R"({"ok":false,"speed":1.5})"));
    EXPECT_NE(first["eventId"], body["events"][1]["eventId"]);

    // An empty queue posts nothing.
    result = FlushAndWait(service);
    EXPECT_EQ(result.status, FlushResult::Status::Sent);
    EXPECT_EQ(result.sent, 0);
    EXPECT_EQ(collector_.Requests().size(), 1u);
}

TEST_F(AnalyticsFlush, LargeQueueGoesInBatches) {
    AnalyticsService service(*store_);
    // Two full batches and a rest of 5 make the three requests expected below.
    const int total = AnalyticsService::kBatchSize * 2 + 5;
    for (int i = 0; i < total; ++i) service.CustomData("e", {{"i", i}});
    FlushResult result = FlushAndWait(service);
    EXPECT_EQ(result.sent, total) << result.message;
    auto requests = collector_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The counter runs on across the requests, so an event lost, repeated or out of order at a
    // batch boundary shows up as a wrong number.
    int next = 0;
    for (const auto& request : requests) {
        Json body = Json::parse(request.body);
        for (const auto& event : body["events"]) EXPECT_EQ(event["params"]["i"], next++);
    }
    EXPECT_EQ(next, total);
}

// One event goes through four failing flushes and must still be there for the fifth, which
// succeeds. Each failure has to name its cause in the result and say in the log how many events
// stay.
TEST_F(AnalyticsFlush, RefusedOrUnreachableCollectorKeepsEventsQueued) {
    struct Case {
        int status;  // 0: nothing listens
        const char* mentioned;
    };
    const Case cases[] = {{500, "HTTP 500"}, {404, "HTTP 404"}, {301, "HTTP 301"}, {0, "cannot reach"}};
    AnalyticsService service(*store_);
    service.CustomData("Kept", {{"n", 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mentioned);
        if (c.status == 0) {
            // The temporary collector is destroyed at the end of the inner block, which leaves a
            // well-formed URL with nobody behind it.
            std::string url;
            {
                test::LoopbackCollector gone;
                url = gone.Url();
            }
            store_->SetString(AnalyticsService::kCollectorUrlKey, url);
        } else {
            collector_.SetStatus(c.status);
        }
        // A new capture for each case means that the message has to come from this flush and not
        // from an earlier one.
        LogCapture log;
        Log::SetQuiet(true);
        FlushResult result = FlushAndWait(service);
        Log::SetQuiet(false);
        EXPECT_EQ(result.status, FlushResult::Status::Failed);
        EXPECT_EQ(result.queued, 1);
        EXPECT_NE(result.message.find(c.mentioned), std::string::npos) << result.message;
        EXPECT_TRUE(log.Contains("1 events stay queued")) << log.Text();
        ASSERT_EQ(service.QueuedEvents().size(), 1u);
    }
    // The last case left the key pointing at the closed collector. Status 204 then shows that a
    // success other than 200 also removes the events.
    store_->SetString(AnalyticsService::kCollectorUrlKey, collector_.Url());
    collector_.SetStatus(204);
    FlushResult result = FlushAndWait(service);
    EXPECT_EQ(result.status, FlushResult::Status::Sent);
    EXPECT_EQ(result.sent, 1);
    EXPECT_TRUE(service.QueuedEvents().empty());
}

TEST_F(AnalyticsFlush, CollectorUrlComesFromTheEnvironmentFirstAndMustBeHttp) {
    struct Case {
        const char* env;  // nullptr: unset
        std::string key;
        FlushResult::Status status;
        const char* mentioned;
    };
    // The first two cases put a URL with a wrong scheme in the store. The third has a bad
    // environment value beside a good stored URL and must fail, so there is no falling back from
    // one to the other. In the fourth an empty variable counts as unset, and with the key deleted
    // no collector is left.
    const Case cases[] = {
        {nullptr, "file:///tmp/brindle-analytics-upload", FlushResult::Status::Failed, "analytics.collectorUrl"},
        {nullptr, "ftp://127.0.0.1/x", FlushResult::Status::Failed, "not an http"},
        {"gopher://127.0.0.1/", collector_.Url(), FlushResult::Status::Failed, "BRINDLE_ANALYTICS_URL"},
        {"", "", FlushResult::Status::NoCollector, "analytics.collectorUrl"},
    };
    AnalyticsService service(*store_);
    service.CustomData("e", {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.env ? setenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str(), c.env, 1)
              : unsetenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str());
        // An empty key in the table stands for a setting that is absent, not for one holding an
        // empty string.
        if (c.key.empty()) {
            store_->DeleteKey(AnalyticsService::kCollectorUrlKey);
        } else {
            store_->SetString(AnalyticsService::kCollectorUrlKey, c.key);
        }
        Log::SetQuiet(true);
        FlushResult result = FlushAndWait(service);
        Log::SetQuiet(false);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_NE(result.message.find(c.mentioned), std::string::npos) << result.message;
        EXPECT_EQ(result.queued, 1);
    }
    // A file URL must be refused before any transfer starts, or the upload could have created this
    // file.
    EXPECT_FALSE(std::filesystem::exists("/tmp/brindle-analytics-upload"));

    // Both sources now hold an http URL, and the path of the request tells which was used. The
    // count of one also shows that the third case above, whose stored URL was this collector,
    // posted nothing.
    setenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str(), collector_.Url("/from-env").c_str(), 1);
    store_->SetString(AnalyticsService::kCollectorUrlKey, "http://127.0.0.1:9/not-this");
    EXPECT_EQ(FlushAndWait(service).sent, 1);
    ASSERT_EQ(collector_.Requests().size(), 1u);
    EXPECT_EQ(collector_.Requests()[0].path, "/from-env");
}

TEST_F(AnalyticsFlush, FlushNeverWaitsForTheCollector) {
    AnalyticsService service(*store_);
    service.CustomData("Slow", {});
    collector_.Hold();
    auto task = service.Flush();
    // Without this wait the polls below could run before the upload had begun, and an incomplete
    // task would prove nothing.
    ASSERT_TRUE(collector_.WaitForRequests(1));
    for (int frame = 0; frame < 10; ++frame) service.Poll();
    EXPECT_FALSE(task.IsCompleted());
    // Events recorded meanwhile are queued at once.
    service.CustomData("DuringUpload", {});
    // The event being uploaded stays in the queue until the collector answers, so it is counted
    // beside the new one.
    EXPECT_EQ(service.QueuedEvents().size(), 2u);

    collector_.Release();
    ASSERT_TRUE(Await(service, task));
    // The flush goes on until the queue is empty: it posts Slow, then DuringUpload, and only then
    // completes.
    EXPECT_EQ(task.Result().status, FlushResult::Status::Sent);
    auto queued = service.QueuedEvents();
    EXPECT_EQ(collector_.Requests().size(), 2u) << "the second event follows in the same flush";
    EXPECT_TRUE(queued.empty());
}

TEST_F(AnalyticsFlush, ShutdownDuringUploadKeepsTheEvents) {
    {
        // The service is destroyed while the collector still holds its answer. A destructor that
        // waited for that answer would never reach the Release below.
        AnalyticsService service(*store_);
        service.CustomData("InFlight", {});
        collector_.Hold();
        service.Flush();
        ASSERT_TRUE(collector_.WaitForRequests(1));
    }  // returns without the collector's answer
    collector_.Release();
    // A second service on the same store stands for the next start of the program and finds the
    // event that was never confirmed.
    AnalyticsService again(*store_);
    auto queued = again.QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "InFlight");
}

// A program shuts its service down before it exits; what comes after is kept,
// never lost and never sent.
TEST_F(AnalyticsFlush, AfterShutdownEventsStayQueuedAndAFlushFailsSayingWhy) {
    AnalyticsService service(*store_);
    service.CustomData("Sent", {});
    EXPECT_EQ(FlushAndWait(service).status, FlushResult::Status::Sent);
    service.Shutdown();
    // Shutdown may be called again without effect.
    service.Shutdown();
    EXPECT_TRUE(service.IsShutDown());

    LogCapture log;
    Log::SetQuiet(true);
    service.CustomData("AfterShutdown", {{"n", 1}});
    FlushResult result = FlushAndWait(service);
    // This service is shut down before it was ever initialized. InitializeAsync still hands out a
    // task, which completes through Poll as faulted, so a caller waiting for it does not hang.
    AnalyticsService late(*store_);
    late.Shutdown();
    auto init = late.InitializeAsync();
    ASSERT_TRUE(Await(late, init));
    Log::SetQuiet(false);

    EXPECT_EQ(result.status, FlushResult::Status::Failed);
    EXPECT_EQ(result.queued, 1);
    EXPECT_TRUE(log.Contains("Analytics: services shut down; nothing sent; 1 events stay queued")) << log.Text();
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_TRUE(log.Contains("Analytics: services shut down; not initialized")) << log.Text();
    // The one request is the flush made before the shutdown.
    EXPECT_EQ(collector_.Requests().size(), 1u);
    // The queue lives in the store and not in the service object, so this instance sees the event
    // recorded through the other one.
    auto queued = late.QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "AfterShutdown");
}

}  // namespace
}  // namespace engine
