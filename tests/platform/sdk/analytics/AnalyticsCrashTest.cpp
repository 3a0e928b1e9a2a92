// A process killed with SIGKILL after recording events, before or while
// flushing, loses none of the events it recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/LoopbackCollector.h"
#include "tests/platform/store/TempDir.h"

namespace engine {
namespace {

constexpr int kEventsPerRound = 60;

// Runs in the forked child and writes each sequence number to ackFd only after CustomData has
// returned, so the parent can count on every number it reads; -1 says that all are recorded. It
// leaves through _exit, which skips the exit handlers and static destructors copied from the
// parent.
[[noreturn]] void RecorderChild(const std::filesystem::path& dir, int round, int ackFd) {
    try {
        auto store = SettingsStore::Open(dir);
        AnalyticsService service(*store);
        service.InitializeAsync();
        for (int seq = 0; seq < kEventsPerRound; ++seq) {
            service.CustomData("Round", {{"round", round}, {"seq", seq}, {"pad", std::string(2000, 'p')}});
            if (write(ackFd, &seq, sizeof seq) != sizeof seq) _exit(3);
            service.Poll();
        }
        int done = -1;
        if (write(ackFd, &done, sizeof done) != sizeof done) _exit(3);
        // Recorded and not yet flushed: wait here for the kill.
        for (;;) pause();
    } catch (...) {
        _exit(2);
    }
}

TEST(AnalyticsCrash, KilledBetweenRecordingAndFlushLosesNothing) {
    test::TempDir dir;
    std::mt19937 gen(std::random_device{}());
    std::map<int, int> acked;  // round -> events acknowledged
    constexpr int kRounds = 12;

    for (int round = 0; round < kRounds; ++round) {
        // Each round opens the same folder, so the queue grows from round to round and the final
        // check also covers what later kills do to earlier events.
        test::KilledChild child([&](int ackFd) { RecorderChild(dir.Path(), round, ackFd); });
        int seq = 0;
        acked[round] = 0;
        // Even rounds are killed once all events are recorded, odd ones at a random moment.
        if (round % 2 == 0) {
            while (child.Read(seq) && seq >= 0) acked[round] = seq + 1;
            // A recorder that fails early ends the loop through a failed Read, without the -1.
            ASSERT_EQ(seq, -1) << "recorder failed";
        } else {
            // The delay is 0 to 29,999 microseconds, so the kill may come even before the first
            // event.
            std::this_thread::sleep_for(std::chrono::microseconds(gen() % 30000));
        }
        ASSERT_EQ(child.Kill(), "") << "the recorder";
        // Acks written before the kill may still be unread; left out, they would make the count
        // too low and the upper bound below could fail.
        while (child.Read(seq)) {
            if (seq >= 0) acked[round] = seq + 1;
        }
    }

    auto store = SettingsStore::Open(dir.Path());
    AnalyticsService service(*store);
    std::map<int, std::vector<int>> seen;
    for (const auto& event : service.QueuedEvents()) {
        auto params = nlohmann::json::parse(event.json)["params"];
        seen[params["round"].get<int>()].push_back(params["seq"].get<int>());
    }
    int total = 0;
    for (auto [round, count] : acked) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto& seqs = seen[round];
        // The event being recorded at the kill may have landed before its ack.
        ASSERT_GE(static_cast<int>(seqs.size()), count);
        // With 17 acks, 17 or 18 events may be there; with all 60 acked, exactly 60.
        ASSERT_LE(static_cast<int>(seqs.size()), std::min(count + 1, kEventsPerRound));
        // Numbers equal to their index prove the order and rule out gaps and duplicates.
        for (std::size_t i = 0; i < seqs.size(); ++i) EXPECT_EQ(seqs[i], static_cast<int>(i));
        total += count;
    }
    // The six even rounds alone give 6 * 60 = 360, which is the bound, so the odd rounds may add
    // nothing.
    EXPECT_GE(total, kEventsPerRound * kRounds / 2);
}

TEST(AnalyticsCrash, KilledDuringUploadKeepsTheEvents) {
    test::TempDir dir;
    test::LoopbackCollector collector(false);  // no thread while forking
    collector.Hold();
    test::KilledChild child([&](int) {
        try {
            auto store = SettingsStore::Open(dir.Path());
            store->SetString(AnalyticsService::kCollectorUrlKey, collector.Url());
            AnalyticsService service(*store);
            for (int seq = 0; seq < 5; ++seq) service.CustomData("Upload", {{"seq", seq}});
            service.Flush();
            for (;;) {
                service.Poll();
                usleep(1000);
            }
        } catch (...) {
            _exit(2);
        }
    });
    collector.Start();
    bool posted = collector.WaitForRequests(1);
    // The kill must come before Release, since an answer would let the child remove the events.
    std::string killed = child.Kill();
    collector.Release();
    ASSERT_TRUE(posted) << "the child never posted";
    ASSERT_EQ(killed, "");

    auto store = SettingsStore::Open(dir.Path());
    AnalyticsService service(*store);
    EXPECT_EQ(service.QueuedEvents().size(), 5u);
    // The request carried all five events, so they had already been sent when the child died and
    // were still kept.
    EXPECT_EQ(nlohmann::json::parse(collector.Requests()[0].body)["events"].size(), 5u);
}

}  // namespace
}  // namespace engine
