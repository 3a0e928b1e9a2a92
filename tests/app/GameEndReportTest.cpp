// A whole headless game's end as the outside sees it: the defeat event posted
// to a collector that refuses it and so kept in the settings store's analytics
// queue with the game's values, one rewarded ad on the house network, and a run
// that ends without waiting on anyone, its exit clean after the upload (under
// LeakSanitizer, the analytics worker ends before the program's statics go).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "GameProcess.h"
#include "platform/sdk/analytics/AnalyticsEventQueue.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "tests/support/LoopbackCollector.h"

using namespace apptest;
using nlohmann::json;

namespace {

std::vector<json> Lines(const std::string& text) {
    std::vector<json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '{') out.push_back(json::parse(line));
    }
    return out;
}

int Count(const std::vector<json>& trace, const std::string& type, const std::string& field = {},
          const json& value = {}) {
    int n = 0;
    for (const json& e : trace) {
        if (e["type"] != type) continue;
        n += field.empty() || e["fields"].value(field, json()) == value;
    }
    return n;
}

TEST(GameEndReport, AnIdleDefeatIsSentOnceWithItsValuesAndShowsOneRewardedAd) {
    const auto dataDir = TempPath("end-report-data");
    const auto trace = TempPath("end-report.jsonl");
    std::filesystem::remove_all(dataDir);
    engine::test::LoopbackCollector collector;
    collector.SetStatus(503);
    RunResult r =
        RunGame({"--headless", "--size", "480x270", "--autoplay=idle", "--seed", "3", "--games", "1", "--summary",
                 "--until-seconds", "900", "--data-dir", dataDir.string(), "--trace", trace.string()},
                120, {std::string(engine::AnalyticsService::kCollectorUrlEnv) + "=" + collector.Url()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> summary = Lines(r.out);
    ASSERT_EQ(summary.size(), 1u) << r.out;
    ASSERT_EQ(summary[0]["result"], "defeat");
    std::vector<json> events = Lines(ReadAll(trace));

    EXPECT_EQ(Count(events, "analytics"), 1);
    EXPECT_EQ(Count(events, "analytics", "event", "LogEvent_Defeat"), 1);
    EXPECT_EQ(Count(events, "adRequest"), 1);
    EXPECT_EQ(Count(events, "adRequest", "ad", "Rewarded"), 1);
    EXPECT_EQ(Count(events, "adShown", "placement", "Rewarded_Android"), 1);

    // An upload still under way when the run ends is abandoned: at most the one post.
    const std::vector<engine::test::LoopbackCollector::Request> posts = collector.Requests();
    ASSERT_LE(posts.size(), 1u);
    for (const auto& post : posts) EXPECT_NE(post.body.find("LogEvent_Defeat"), std::string::npos) << post.body;

    engine::AnalyticsEventQueue queue(dataDir / "settings.db");
    std::vector<engine::QueuedEvent> stored = queue.List();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "LogEvent_Defeat");
    const json params = json::parse(stored[0].json)["params"];
    const json expected = {{"StageID", summary[0]["stage"]},
                           {"BestStageID", summary[0]["bestStage"]},
                           {"TryCount", 1},
                           {"AttackUp", params.value("AttackUp", -1)},
                           {"HpMaxUp", params.value("HpMaxUp", -1)},
                           {"HealUp", params.value("HealUp", -1)},
                           {"GoldRewardUp", params.value("GoldRewardUp", -1)},
                           {"AllKill", params.value("AllKill", -1)}};
    EXPECT_EQ(params, expected);
    for (const char* store : {"AttackUp", "HpMaxUp", "HealUp", "GoldRewardUp", "AllKill"}) {
        EXPECT_GE(params.value(store, -1), 0) << store << " in " << params.dump();
    }
    std::filesystem::remove_all(dataDir);
    std::filesystem::remove(trace);
}

}  // namespace
