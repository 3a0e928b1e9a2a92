// A run of the real runner flushes an event the scene queues to a collector on
// 127.0.0.1, and the flush's result reaches the scene on the main thread: the
// running world polls every live analytics service each frame (nothing else
// does here).
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "app/game/BrindleGameHooks.h"
#include "app/runner/GameRunner.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/sdk/analytics/AnalyticsEventQueue.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/LoopbackCollector.h"

namespace {

// Queues one event as the scene starts and asks for a flush. When the flush's
// result is delivered it is kept and the run is ended (as a closed window ends
// it). Frames take a millisecond, so the run's time limit is real time too.
// The service is the probe's own, on the run's settings store, so that its
// worker stops with the test rather than at the process's exit.
class AnalyticsRunProbe : public engine::Component {
    BRINDLE_COMPONENT(AnalyticsRunProbe, engine::Component)
public:
    template <class V>
    void Reflect(V&) {}

    inline static std::unique_ptr<engine::AnalyticsService> service;
    inline static std::optional<engine::FlushResult> result;

    void Start() override {
        service = std::make_unique<engine::AnalyticsService>(engine::SettingsStore::Main());
        service->CustomData("RunnerEvent", {{"StageID", 7}});
        service->Flush().Then([](const engine::AnalyticsTask<engine::FlushResult>& done) {
            result = done.Result();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};
BRINDLE_REGISTER(AnalyticsRunProbe)

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct CollectorCase {
    const char* name;
    int answer;  // the collector's HTTP status
    engine::FlushResult::Status status;
    int sent, queued;     // as the result reports them, and the queue on disk holds `queued`
    const char* logSays;  // in the run's brindle.log ("" for nothing to look for)
};

const CollectorCase kCollectorCases[] = {
    {"accepted", 200, engine::FlushResult::Status::Sent, 1, 0, ""},
    {"refused", 503, engine::FlushResult::Status::Failed, 0, 1, "answered HTTP 503; 1 events stay queued"},
};

class AnalyticsRun : public ::testing::TestWithParam<CollectorCase> {};

TEST_P(AnalyticsRun, AQueuedEventIsPostedToTheCollectorAndTheResultReachesTheScene) {
    const CollectorCase& c = GetParam();
    engine::test::LoopbackCollector collector;
    collector.SetStatus(c.answer);
    ScopedEnv url(std::string(engine::AnalyticsService::kCollectorUrlEnv).c_str(), collector.Url());

    const std::filesystem::path dir = apptest::TempPath(std::string("analytics-") + c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const std::filesystem::path scene = dir / "Probe.json";
    std::ofstream(scene)
        << R"({"objects": [{"id": 1, "name": "Probe", "components": [{"type": "AnalyticsRunProbe"}]}]})";

    AnalyticsRunProbe::result.reset();
    brindle_app::RunnerOptions options;
    options.scene = scene.string();
    options.headless = true;
    options.untilSeconds = 30;  // 1800 frames of at least a millisecond: the limit when no result comes
    options.dataDir = (dir / "data").string();
    brindle_app::BrindleGameHooks hooks;
    const int code = brindle_app::RunGame(options, brindle_app::BrindleGameInfo(), hooks);
    AnalyticsRunProbe::service.reset();
    ASSERT_EQ(code, brindle_app::kExitOk);

    ASSERT_TRUE(AnalyticsRunProbe::result.has_value()) << "the flush's result was never delivered in the run";
    const engine::FlushResult& r = *AnalyticsRunProbe::result;
    EXPECT_EQ(r.status, c.status) << r.message;
    EXPECT_EQ(r.sent, c.sent);
    EXPECT_EQ(r.queued, c.queued);
    EXPECT_EQ(r.httpStatus, c.answer);

    std::vector<engine::test::LoopbackCollector::Request> requests = collector.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/collect");
    nlohmann::json body = nlohmann::json::parse(requests[0].body);
    ASSERT_EQ(body["events"].size(), 1u);
    EXPECT_EQ(body["events"][0]["name"], "RunnerEvent");
    EXPECT_EQ(body["events"][0]["params"], nlohmann::json::parse(R"({"StageID": 7})"));

    // The queue on disk: emptied by an accepted post, kept whole by a refused one.
    engine::AnalyticsEventQueue queue(engine::SettingsStore::Main().File());
    EXPECT_EQ(queue.Count(), c.queued);
    if (*c.logSays) {
        std::string log = apptest::ReadAll(dir / "data" / "brindle.log");
        EXPECT_NE(log.find(c.logSays), std::string::npos) << log;
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Collector, AnalyticsRun, ::testing::ValuesIn(kCollectorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
