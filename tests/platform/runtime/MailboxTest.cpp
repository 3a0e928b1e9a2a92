#include "platform/runtime/Mailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Stopping waits for the job in hand, drops the jobs not begun and refuses
// later ones; a reply the finished job sent is still delivered by Drain.
TEST(Mailbox, StopFinishesTheJobInHandDropsTheRestAndKeepsItsReplies) {
    Mailbox mailbox;
    std::promise<void> started;
    std::atomic<bool> release{false};
    std::vector<int> delivered;
    std::atomic<int> laterRan{0};
    ASSERT_TRUE(mailbox.Post([&] {
        started.set_value();
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mailbox.Reply([&] { delivered.push_back(1); });
    }));
    ASSERT_TRUE(mailbox.Post([&] { ++laterRan; }));
    started.get_future().wait();

    std::thread stopper([&] { mailbox.Stop(); });
    // Posts are refused once the stop has begun; only then may the job in hand end.
    while (mailbox.Post([] {})) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release = true;
    stopper.join();
    mailbox.Stop();

    EXPECT_FALSE(mailbox.Post([&] { ++laterRan; }));
    mailbox.Drain();
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    EXPECT_EQ(laterRan, 0);
}

}  // namespace
}  // namespace engine
