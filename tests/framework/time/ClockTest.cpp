/*
 * Tests the clock singleton with its timers and midnight notice, the tick value type and the
 * correction by network time. The local clock follows the frame loop, so tests move it by stepping
 * frames of 1/60 s or by setting a jump, while the network tests wait in real time. The first read
 * of the clock in a world creates it and starts its midnight watcher and 500 ms timer, which is
 * why some tests call Clock() without using the result. Network settings are put in place before
 * that first read.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "framework/startup/GameSystem_Manager2.h"
#include "framework/time/DateTimeTick.h"
#include "framework/time/Sequence_C.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FormatError.h"
#include "platform/sequence/SequenceRunner.h"
#include "tests/framework/time/TimeFixture.h"
#include "tests/support/SntpResponder.h"

using Brindle::Action;
using Brindle::DateTimeTick;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace time_test {

// A local clock the test moves: a start plus the real time of the frames, plus jumps.
struct ClockFixture : TimeFixture {
    // 200 ms before midnight on a Saturday, so a few frames change the day and the date helpers
    // then count from Sunday 10 March.
    DateTime start{2024, 3, 9, 23, 59, 59, 800, DateTimeKind::Local};
    TimeSpan jump;
    // Reads start and jump anew at each call, so a test can change either at any time and the next
    // reading follows.
    engine::ScopedClock clock{[this] {
        return DateTime::SpecifyKind(start + TimeSpan::FromSeconds(engine::Time::RealtimePrecise()) + jump,
                                     DateTimeKind::Local);
    }};
    // Asked for anew each time and not stored, because the instance changes with the world.
    Brindle::TimeSystem_Manager* Clock() { return Brindle::TimeSystem_Manager::Instance(); }
};

TEST_F(ClockFixture, MidnightIsNoticedOnceWithinHalfASecondAfterIt) {
    int notices = 0;
    int noticedAt = -1;
    Clock()->Subscribe_Midnight_Func(Action<>([&] {
        ++notices;
        noticedAt = Frame();
    }));
    loop.StepFrames(12);  // 23:59:59.999: not yet
    EXPECT_EQ(notices, 0);
    // 12 + 18 frames make 30, which is 0.5 s at 60 frames a second.
    loop.StepFrames(18);  // 0.5 s: the first check after midnight
    EXPECT_EQ(notices, 1);
    // Midnight falls at about frame 12, and half a second is 30 frames, so the notice may come at
    // frame 42 at the latest.
    EXPECT_LE(noticedAt, 12 + 30);
    loop.StepSeconds(30);
    EXPECT_EQ(notices, 1);

    // Moves the clock from 10 to 11 March in one go; the next check has to report that midnight
    // once, and the two seconds after it add nothing.
    jump = TimeSpan(1, 0, 0, 0);  // the next midnight has passed too
    loop.StepSeconds(0.5);
    EXPECT_EQ(notices, 2);
    loop.StepSeconds(2);
    EXPECT_EQ(notices, 2);
}

TEST_F(ClockFixture, MidnightSubscriptionsRefuseDuplicates) {
    Action<> a([] {});
    EXPECT_TRUE(Clock()->TrySubscribe_Midnight_Func(a));
    EXPECT_FALSE(Clock()->TrySubscribe_Midnight_Func(a));
    // The plain Subscribe drops the duplicate silently, so the count stays at 1 and a single
    // Unsubscribe empties the list.
    Clock()->Subscribe_Midnight_Func(a);
    EXPECT_EQ(Clock()->midnightObs.GetSubscriberNum_Func(), 1);
    Clock()->Unsubscribe_Midnight_Func(a);
    EXPECT_FALSE(Clock()->midnightObs.HasSubscriber());
}

TEST_F(ClockFixture, TimersShareOneSequencePerIntervalAndCallBackAtOnce) {
    Clock();  // the midnight watcher and the 500 ms timer
    auto& runner = engine::SequenceRunner::Of(world);
    // Counted after the clock exists, so its own sequences are part of the base and only the new
    // interval adds to it.
    const size_t before = runner.RunningCount();
    std::vector<int> first, second;
    Action<DateTime> a([&](DateTime) { first.push_back(Frame()); });
    Action<DateTime> b([&](DateTime) { second.push_back(Frame()); });
    // The second argument asks for a call at once: a is called in frame 0, while b, with false,
    // waits for the first full interval.
    Clock()->Subscribe_OnTimer_Func(a, true, 10000);
    Clock()->Subscribe_OnTimer_Func(b, false, 10000);
    EXPECT_EQ(runner.RunningCount(), before + 1);
    EXPECT_TRUE(Clock()->IsSubscribe_OnTimer_Func(a, 10000));
    // Subscriptions are kept per interval, so the same action is unknown to the 500 ms timer.
    EXPECT_FALSE(Clock()->IsSubscribe_OnTimer_Func(a, 500));
    EXPECT_EQ(first, std::vector<int>{0});
    EXPECT_TRUE(second.empty());

    // 10000 ms at 60 frames a second are 600 frames; after 599 the timer must not have fired yet.
    loop.StepFrames(599);
    EXPECT_EQ(first.size(), 1u);
    loop.Step();
    EXPECT_EQ(first, (std::vector<int>{0, 600}));
    EXPECT_EQ(second, std::vector<int>{600});
    Clock()->Unsubscribe_OnTimer_Func(a, 10000);
    // Removing a must not stop the sequence that b still shares.
    loop.StepFrames(600);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second, (std::vector<int>{600, 1200}));
}

TEST_F(ClockFixture, TimersCountRealTimeThroughAPause) {
    int ticks = 0;
    Clock()->Subscribe_OnTimer_Func(Action<DateTime>([&](DateTime) { ++ticks; }));
    // With a scale of 0 the game's time stands still, so ticks can come only from real time: 2.0 s
    // / 0.5 s = 4.
    engine::Time::SetTimeScale(0);
    loop.StepSeconds(2.0);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(ticks, 4);  // 500 ms apart
}

TEST_F(ClockFixture, PlayTimeAndDateHelpersReadTheClock) {
    Clock();
    // 90.5 s is 1 minute and 30.5 s, hence minute 1 and second 30.
    loop.StepSeconds(90.5);
    EXPECT_EQ(Clock()->GetPlayTime().Minute(), 1);
    EXPECT_EQ(Clock()->GetPlayTime().Second(), 30);
    engine::LogCapture log;
    Clock()->ResetPlayTime_Func();
    // 23:59:59.8 plus 90.5 s is 00:01:30.3 on the next day, printed without the fraction.
    EXPECT_TRUE(log.Contains("ResetPlayTime_Func) this.playTimeTick : 03/10/2024 00:01:30"));
    EXPECT_EQ(Clock()->GetPlayTime().Ticks(), 0);
    EXPECT_EQ(Clock()->GetMidNight_Func(), DateTime(2024, 3, 11));
    EXPECT_EQ(Clock()->GetNextBeginningOfMonth_Func(), DateTime(2024, 4, 1));
    // 10 March 2024 is itself a Sunday; the helper gives the one a week later, not the current
    // day.
    EXPECT_EQ(Clock()->GetNextDayOfWeek_Func(engine::DayOfWeek::Sunday), DateTime(2024, 3, 17));
    EXPECT_EQ(Clock()->GetAfterDay_Func(1, true), DateTime(2024, 3, 12));
    EXPECT_LT(Clock()->GetRemainMidNight_Func(), TimeSpan(24, 0, 0));
}

TEST_F(ClockFixture, TicksMeasureAgainstTheClock) {
    // No frame is stepped in this test, so the clock stands still and the differences below can be
    // compared to the exact tick.
    const DateTime now = Clock()->Now();
    DateTimeTick later(now + TimeSpan(0, 0, 10));
    DateTimeTick earlier(now - TimeSpan(0, 0, 10));
    EXPECT_EQ(later.GetRemainTime().Ticks(), TimeSpan(0, 0, 10).Ticks());
    // The remaining and the passed time stop at zero instead of turning negative: the later tick
    // has not passed and the earlier one has nothing left.
    EXPECT_EQ(later.GetPassTime(), TimeSpan::Zero());
    EXPECT_EQ(earlier.GetRemainTime().Ticks(), 0);
    EXPECT_EQ(earlier.GetPassTime(), TimeSpan(0, 0, 10));

    DateTimeTick tick;
    EXPECT_TRUE(tick.IsEmpty());
    tick.SetNow_Func();
    EXPECT_EQ(tick.GetTime(), now);
    EXPECT_EQ(tick.ToString(), "03/09/2024 23:59:59");
    EXPECT_EQ((tick + DateTimeTick(TimeSpan(0, 0, 1))).GetTime(), now + TimeSpan(0, 0, 1));
    EXPECT_EQ((tick - DateTimeTick(tick.tick)).IsEmpty(), true);
    EXPECT_EQ(DateTimeTick::Parse("2024-03-09 23:59:59").GetTime(), DateTime(2024, 3, 9, 23, 59, 59));
    EXPECT_THROW(DateTimeTick::Parse("not a time"), engine::FormatError);
    // Negative ticks lie before the earliest date that a DateTime can express.
    EXPECT_THROW(DateTimeTick(-5).GetTime(), std::out_of_range);
}

TEST_F(ClockFixture, StartUpInitializesTheClockOnTheRunner) {
    // The object is active, so the start-up runs inside AddComponent and the checks need no frame.
    world.CreateObject("Startup")->AddComponent<Brindle::FrameWork::GameSystem_Manager2>();
    auto* runner = world.FindObjectOfType<Brindle::Sequence_C::SequenceRunner_C>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(Brindle::TimeSystem_Manager::Instance()->IsRunning_Func());
    EXPECT_EQ(engine::SequenceRunner::Of(world).RunningCount(), 2u);  // the midnight watcher and the 500 ms timer
}

TEST_F(ClockFixture, ANewWorldGetsANewClock) {
    Brindle::TimeSystem_Manager* first = Clock();
    EXPECT_EQ(Clock(), first);
    int ticks = 0;
    {
        // While this inner world exists it is the current one, so Clock() makes a second clock in
        // it instead of returning the first.
        engine::World other;
        engine::FrameLoop otherLoop{other};
        Brindle::TimeSystem_Manager* second = Clock();
        EXPECT_TRUE(second->IsRunning_Func());
        second->Subscribe_OnTimer_Func(Action<DateTime>([&](DateTime) { ++ticks; }), false, 1000);
        EXPECT_NE(second->GetWorld_Func(), nullptr);
        // 2.1 s at one tick a second gives two; the spare 0.1 s keeps the second tick clear of the
        // edge.
        otherLoop.StepSeconds(2.1);
        EXPECT_EQ(ticks, 2);
    }
    // the clock of the world that ended is gone with it; the next read makes one here
    EXPECT_EQ(Clock()->GetWorld_Func(), &world);
    // Long enough for two more ticks if the ended world's timer were still running; the count has
    // to stay at 2.
    loop.StepSeconds(2.1);
    EXPECT_EQ(ticks, 2);
}

// A clock left behind by an ended world kept its network worker, which logged
// into whatever listened in a later test from its own thread.
TEST_F(ClockFixture, AClockEndsWithItsWorldAndItsNetworkWorkerWithIt) {
    sntptest::DeadPort silent;
    Brindle::TimeSystem_Manager::SetNetworkTimeSettings(engine::NetworkTimeSettings{{silent.Address()}, 0.5, 0, 0});
    // Declared outside the inner block, so it still listens after that world has ended and would
    // catch a late line from the worker.
    engine::LogCapture log;
    {
        engine::World other;
        engine::FrameLoop otherLoop{other};
        Brindle::TimeSystem_Manager* clock = Clock();
        // The world must end in the middle of a fetch, or the test would show nothing about the
        // worker.
        ASSERT_TRUE(clock->Service().IsFetching());
        otherLoop.StepFrames(3);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // twice the fetch's time-out
    EXPECT_FALSE(log.Contains("network time")) << log.Text();
}

// Waits at most 300 x 10 ms = 3 s of real time. It steps no frames, so it suits conditions that
// the network worker fulfils on its own thread.
template <class F>
bool WaitFor(F done) {
    for (int i = 0; i < 300 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

TEST_F(ClockFixture, NetworkTimeCorrectsTheDeviceClockOnceFetched) {
    // Years after the fixture's start in 2024, so a reading near this time can only come from the
    // server.
    const DateTime served(2030, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    sntptest::Responder server(served);
    Brindle::TimeSystem_Manager::SetNetworkTimeSettings(engine::NetworkTimeSettings{{server.Address()}, 1.0, 0, 0.1});
    Brindle::TimeSystem_Manager* clock = Clock();
    ASSERT_TRUE(WaitFor([&] { return clock->Service().HasTime(); }));
    // The server's time is UTC while Now() is local, so the machine's offset for that date is
    // added before comparing.
    const DateTime expected = served + DateTime::LocalUtcOffset(served);
    const TimeSpan diff = clock->Now() - expected;
    // Duration() drops the sign, and 5 s leaves room for the waiting between the answer and the
    // reading.
    EXPECT_LT(diff.Duration(), TimeSpan(0, 0, 5));
    EXPECT_EQ(clock->Now().Kind(), DateTimeKind::Local);
}

TEST_F(ClockFixture, FailedFetchLeavesTheDeviceClockAndAsksAgain) {
    start = DateTime(2024, 1, 20, 10, 0, 0, DateTimeKind::Local);
    sntptest::DeadPort silent;
    Brindle::TimeSystem_Manager::SetNetworkTimeSettings(engine::NetworkTimeSettings{{silent.Address()}, 0.3, 0, 0});
    Brindle::TimeSystem_Manager* clock = Clock();
    ASSERT_TRUE(WaitFor([&] { return clock->Service().HasFailedAttempt(); }));
    // No frame has been stepped, so the device clock still stands exactly at start. This reading
    // also sets off the new attempt, so it has to come before the two checks below.
    EXPECT_EQ(clock->Now(), start);
    EXPECT_FALSE(clock->Service().HasFailedAttempt());  // the read reset the attempts and asked again
    EXPECT_TRUE(clock->Service().IsFetching());
}

}  // namespace time_test
