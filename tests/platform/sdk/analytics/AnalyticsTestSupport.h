#pragma once
// A settings store in a fresh folder, and waiting for analytics tasks by polling.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/TempDir.h"

namespace engine::test {

class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str());
        store_ = SettingsStore::Open(dir_.Path());
    }

    // Polls like a frame loop until the task completes (10 s at most).
    template <class T>
    static bool Await(AnalyticsService& service, const AnalyticsTask<T>& task) {
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            service.Poll();
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return task.IsCompleted();
    }

    TempDir dir_;
    std::unique_ptr<SettingsStore> store_;
};

}  // namespace engine::test
