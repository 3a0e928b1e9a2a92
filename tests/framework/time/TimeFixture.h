#pragma once
// A headless world with the framework clock kept off the network.
#include <gtest/gtest.h>

#include "framework/time/TimeSystem_Manager.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace time_test {

struct TimeFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};

    TimeFixture() {
        engine::Log::SetQuiet(true);  // the failed fetches and the warnings the cases provoke
        // Nothing listens on the discard port: fetches fail at once.
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(engine::NetworkTimeSettings{{"127.0.0.1:9"}, 0.2, 0, 5.0});
    }
    ~TimeFixture() override {
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(std::nullopt);
        engine::Log::SetQuiet(false);
    }
    int Frame() const { return engine::Time::FrameCount(); }
};

}  // namespace time_test
