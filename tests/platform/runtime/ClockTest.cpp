/*
 * Checks that the clock's two sources, the current date and the monotonic seconds, can be swapped
 * for test functions and put back. The sources are shared state, so both tests end with the system
 * ones restored. The second test swaps a source while another thread reads it.
 */
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

TEST(Clock, SourcesAreReplacedAndRestored) {
    DateTime fixed(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc);
    {
        double seconds = 10.0;
        // The functions capture by reference, so assigning seconds later changes the reading
        // without installing a new source.
        ScopedClock scoped([&] { return fixed; }, [&] { return seconds; });
        EXPECT_EQ(Clock::Current(), fixed);
        EXPECT_EQ(DateTime::UtcNow(), fixed);
        EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 10.0);
        seconds = 12.5;
        EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 12.5);
    }
    EXPECT_LT((Clock::Current() - Clock::SystemUtcNow()).Duration(), TimeSpan::FromSeconds(5));
    EXPECT_EQ(Clock::Current().Kind(), DateTimeKind::Utc);
    double a = Clock::MonotonicSeconds();
    double b = Clock::MonotonicSeconds();
    EXPECT_LE(a, b);

    Clock::SetSource([&] { return fixed; });
    Clock::SetSource({});  // an empty source means the system clock
    EXPECT_NE(Clock::Current(), fixed);
    // A negative reading cannot be mistaken for the system source, which is expected to be at
    // least 0.
    Clock::SetMonotonicSource([] { return -1.0; });
    Clock::ResetMonotonicSource();
    EXPECT_GE(Clock::MonotonicSeconds(), 0.0);
}

TEST(Clock, ReadersOnOtherThreadsSeeWholeSources) {
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop) {
            double s = Clock::MonotonicSeconds();
            // Besides the two fake values, anything above 2 is accepted, because the reader may
            // meet the system source before the first swap or after the reset.
            if (!(s == 1.0 || s == 2.0 || s > 2.0)) ++bad;
        }
    });
    for (int i = 0; i < 2000; ++i)
        Clock::SetMonotonicSource(i % 2 ? Clock::MonotonicSource([] { return 1.0; })
                                        : Clock::MonotonicSource([] { return 2.0; }));
    Clock::ResetMonotonicSource();
    stop = true;
    reader.join();
    EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace engine
