/*
 * Checks the frame statistics: percentiles, the list of slowest frames with their phase times, and
 * their collection by a running loop. The first two tests use FrameStats alone, one with known
 * times and one with no frames. The last attaches it to a FrameLoop and checks which frames were
 * measured. Results are read through ToJson.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/loop/FrameStats.h"

using namespace engine;

namespace {

std::array<double, FrameStats::kPhases> Phases(double input, double update, double render) {
    // The braces zero the phases not set below, which is why fixedSteps reads 0 later.
    std::array<double, FrameStats::kPhases> p{};
    p[std::size_t(FrameStats::Phase::Input)] = input;
    p[std::size_t(FrameStats::Phase::Update)] = update;
    p[std::size_t(FrameStats::Phase::Render)] = render;
    return p;
}

TEST(FrameStats, PercentilesAndTheSlowestFramesWithTheirPhases) {
    FrameStats stats;
    // Frames 1..100 take 1..100 ms (in shuffled order); frame 100 spends its time rendering.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so each value from 1 to 100 comes up once: i = 0 gives 1, i
        // = 1 gives 38, i = 27 gives 100. The value serves as frame number and as total of the
        // phases, 1 + 9 + 90 for frame 100.
        int ms = (i * 37) % 100 + 1;
        stats.Add(ms, ms == 100 ? Phases(1, 9, 90) : Phases(0, ms, 0));
    }
    auto j = stats.ToJson();
    EXPECT_EQ(j["frames"], 100);
    // The percentile is one of the measured times; a median between the middle two would be 50.5.
    EXPECT_DOUBLE_EQ(j["p50Ms"].get<double>(), 50);
    EXPECT_DOUBLE_EQ(j["p99Ms"].get<double>(), 99);
    EXPECT_DOUBLE_EQ(j["maxMs"].get<double>(), 100);
    ASSERT_EQ(j["slowest"].size(), FrameStats::kSlowestKept);
    for (std::size_t i = 0; i < FrameStats::kSlowestKept; ++i) {
        EXPECT_EQ(j["slowest"][i]["frame"], 100 - int(i));
        EXPECT_DOUBLE_EQ(j["slowest"][i]["ms"].get<double>(), 100.0 - double(i));
    }
    const auto& worst = j["slowest"][0]["phases"];
    EXPECT_DOUBLE_EQ(worst["input"].get<double>(), 1);
    EXPECT_DOUBLE_EQ(worst["update"].get<double>(), 9);
    EXPECT_DOUBLE_EQ(worst["render"].get<double>(), 90);
    EXPECT_DOUBLE_EQ(worst["fixedSteps"].get<double>(), 0);
    // The keys come in the order the line is read by people.
    EXPECT_EQ(j.dump().substr(0, 30), R"({"frames":100,"p50Ms":50.0,"p9)");
}

TEST(FrameStats, NoFramesGiveZeros) {
    auto j = FrameStats().ToJson();
    EXPECT_EQ(j["frames"], 0);
    EXPECT_EQ(j["maxMs"].get<double>(), 0);
    EXPECT_TRUE(j["slowest"].empty());
}

TEST(FrameStats, TheLoopMeasuresEveryFrameWithItsNumber) {
    World world;
    FrameLoop loop(world);
    FrameStats stats;
    loop.StepFrames(2);
    loop.SetFrameStats(&stats);
    loop.StepFrames(3);
    // Detaching ends the measuring, so of the six steps only the third to fifth count.
    loop.SetFrameStats(nullptr);
    loop.Step();
    auto j = stats.ToJson();
    EXPECT_EQ(j["frames"], 3);
    std::vector<long long> frames;
    for (const auto& f : j["slowest"]) {
        frames.push_back(f["frame"].get<long long>());
        EXPECT_GE(f["ms"].get<double>(), 0);
        EXPECT_EQ(f["phases"].size(), FrameStats::kPhases);
    }
    // The slowest list is ordered by time, which varies from run to run, so the numbers are sorted
    // before comparing.
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<long long>{world.FrameCount() - 3, world.FrameCount() - 2, world.FrameCount() - 1}));
}

}  // namespace
