/*
 * Checks coroutine sequences that belong to a component and are resumed by the frame loop.
 * StartSequence runs a sequence at once up to its first wait, and each later part runs inside a
 * loop.Step whose frame satisfies the wait. The sequences write tags with the frame number into a
 * shared log, so the tests can check both order and exact frame. The other tests cover the ways a
 * sequence ends early: stopping it, deactivating or destroying its object, or an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/sequence/SequenceRunner.h"

using namespace engine;

namespace {

class Host : public Component {
    BRINDLE_COMPONENT(Host, Component)
};
BRINDLE_REGISTER(Host)

struct SequenceFixture : ::testing::Test {
    World world;
    // The loop keeps working on this world, so world has to be declared first: members are built
    // in this order and destroyed in reverse.
    FrameLoop loop{world};
    SceneObject* obj = world.CreateObject("Host");
    Host* host = obj->AddComponent<Host>();
    std::vector<std::string> log;

    SequenceRunner& Runner() { return SequenceRunner::Of(world); }
    // Frame 0 is the time before the first Step, so a tag written during the first Step ends in
    // "@1".
    void Mark(std::string s) { log.push_back(s + "@" + std::to_string(Time::FrameCount())); }
};

// The wait and the tag are taken by value because the coroutine outlives the call: it keeps its
// own copies, while a reference to a temporary would dangle after the first suspension.
Sequence WaitThen(SequenceFixture& f, WaitAwaiter wait, std::string tag) {
    f.Mark(tag + ":begin");
    co_await std::move(wait);
    f.Mark(tag + ":end");
}

TEST_F(SequenceFixture, RunsAtOnceUpToTheFirstWait) {
    StartSequence(host, WaitThen(*this, Wait::NextFrame(), "a"));
    ASSERT_EQ(log, (std::vector<std::string>{"a:begin@0"}));
    loop.Step();
    EXPECT_EQ(log.back(), "a:end@1");
}

struct WaitCase {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to; each test run gets a
    // new awaiter from it.
    WaitAwaiter (*make)();
    int framesUntilEnd;  // frames stepped until the sequence ends
};

class EachWait : public SequenceFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(EachWait, EndsOnItsFrame) {
    const WaitCase& c = GetParam();
    SequenceHandle h = StartSequence(host, WaitThen(*this, c.make(), "w"));
    // This steps one frame less than the limit, with the sequence still running after each. For 60
    // that is 59 frames, and the Step after the loop must end it; for 1 the body never runs.
    for (int i = 1; i < c.framesUntilEnd; ++i) {
        loop.Step();
        ASSERT_TRUE(Runner().IsRunning(h)) << c.name << " ended early at frame " << i;
    }
    loop.Step();
    EXPECT_FALSE(Runner().IsRunning(h)) << c.name;
    EXPECT_EQ(log.back(), "w:end@" + std::to_string(c.framesUntilEnd));
}

// Frames last 1/60 s, so 1 s takes 60 of them and 0.5 s takes 30. A wait of zero seconds still
// gives up the current frame and ends in the next.
INSTANTIATE_TEST_SUITE_P(Waits, EachWait,
                         ::testing::Values(WaitCase{"next frame", [] { return Wait::NextFrame(); }, 1},
                                           WaitCase{"one second", [] { return Wait::Seconds(1.0f); }, 60},
                                           WaitCase{"half a second", [] { return Wait::Seconds(0.5f); }, 30},
                                           WaitCase{"zero seconds", [] { return Wait::Seconds(0.0f); }, 1},
                                           WaitCase{"real second", [] { return Wait::RealSeconds(1.0f); }, 60},
                                           // 1/60 s frames: the first fixed step falls in frame 2
                                           WaitCase{"physics step", [] { return Wait::FixedStep(); }, 2},
                                           WaitCase{"end of frame", [] { return Wait::EndOfFrame(); }, 1}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "next
                             // frame" becomes "next_frame".
                             std::string n = info.param.name;
                             for (auto& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(SequenceFixture, EndOfFrameResumesInTheSameFrameWhenStartedInIt) {
    loop.Step();
    // Frame 1 is already over here, so the sequence waits for the end of the next one stepped,
    // frame 2.
    StartSequence(host, WaitThen(*this, Wait::EndOfFrame(), "e"));
    EXPECT_EQ(log.size(), 1u);
    loop.Step();
    EXPECT_EQ(log.back(), "e:end@2");
}

TEST_F(SequenceFixture, UntilWaitsForTheCondition) {
    bool open = false;
    SequenceHandle h = StartSequence(host, WaitThen(*this, Wait::Until([&] { return open; }), "u"));
    loop.StepFrames(5);
    EXPECT_TRUE(Runner().IsRunning(h));
    // The condition turns true between frames 5 and 6 and is seen in the next Step, not at the
    // moment it changes.
    open = true;
    loop.Step();
    EXPECT_EQ(log.back(), "u:end@6");
}

TEST_F(SequenceFixture, ScaledWaitHoldsAtTimeScaleZeroWhileRealTimeWaitGoesOn) {
    SequenceHandle scaled = StartSequence(host, WaitThen(*this, Wait::Seconds(1), "s"));
    SequenceHandle real = StartSequence(host, WaitThen(*this, Wait::RealSeconds(1), "r"));
    Time::SetTimeScale(0);
    // Ten seconds of real time pass, while scaled time stands still.
    loop.StepFrames(600);
    EXPECT_TRUE(Runner().IsRunning(scaled));
    EXPECT_FALSE(Runner().IsRunning(real));
    Time::SetTimeScale(1);
    // None of the scaled second had elapsed, so it needs its full 60 frames now.
    loop.StepFrames(60);
    EXPECT_FALSE(Runner().IsRunning(scaled));
}

Sequence Nested(SequenceFixture& f) {
    f.Mark("outer:begin");
    // Awaiting a sequence directly runs it at once inside the outer one, and the outer goes on in
    // the same frame in which the inner ends. No frame is lost on either side.
    co_await WaitThen(f, Wait::NextFrame(), "inner");
    f.Mark("outer:end");
}

TEST_F(SequenceFixture, AnotherSequenceRunsInPlace) {
    StartSequence(host, Nested(*this));
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer:begin@0", "inner:begin@0", "inner:end@1", "outer:end@1"}));
}

TEST_F(SequenceFixture, WaitForAStartedSequence) {
    SequenceHandle first = StartSequence(host, WaitThen(*this, Wait::Seconds(0.1f), "first"));
    // The handle is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would stay in the lambda object.
    auto second = [](SequenceFixture& f, SequenceHandle h) -> Sequence {
        co_await Wait::For(h);
        f.Mark("second:end");
    };
    StartSequence(host, second(*this, first));
    // 0.1 s is 6 frames; the waiting sequence resumes in the frame in which the first one ends.
    loop.StepFrames(6);
    EXPECT_EQ(log.back(), "second:end@6");
}

TEST_F(SequenceFixture, DeactivatedObjectEndsItsSequencesButDisabledComponentDoesNot) {
    SequenceHandle h = StartSequence(host, WaitThen(*this, Wait::NextFrame(), "d"));
    host->SetEnabled(false);
    loop.Step();
    EXPECT_EQ(log.back(), "d:end@1");

    h = StartSequence(host, WaitThen(*this, Wait::NextFrame(), "x"));
    // Deactivation ends the sequence at once, without a Step, and activating the object again does
    // not bring it back.
    obj->SetActive(false);
    EXPECT_FALSE(Runner().IsRunning(h));
    obj->SetActive(true);
    loop.StepFrames(3);
    EXPECT_EQ(log.back(), "x:begin@1");
}

TEST_F(SequenceFixture, OwnerDestroyedMidWaitLeavesNothingBehind) {
    auto holdsMemory = [](SequenceFixture& f) -> Sequence {
        // The vector lives in the suspended coroutine and is freed only when the coroutine itself
        // is destroyed.
        std::vector<int> big(1000, 7);
        co_await Wait::Seconds(10);
        f.Mark("never" + std::to_string(big[0]));
    };
    SequenceHandle h = StartSequence(host, holdsMemory(*this));
    world.Destroy(obj);
    EXPECT_TRUE(Runner().IsRunning(h));  // destroy takes effect at the end of the frame
    loop.Step();
    EXPECT_FALSE(Runner().IsRunning(h));
    EXPECT_EQ(Runner().RunningCount(), 0u);
    // Stepping past the 10 s wait would show a sequence that was still going to be resumed.
    loop.StepSeconds(11);
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(SequenceFixture, StopByHandleAndStopAll) {
    SequenceHandle a = StartSequence(host, WaitThen(*this, Wait::Seconds(1), "a"));
    SequenceHandle b = StartSequence(host, WaitThen(*this, Wait::Seconds(1), "b"));
    StopSequence(a);
    EXPECT_FALSE(Runner().IsRunning(a));
    EXPECT_TRUE(Runner().IsRunning(b));
    StopAllSequences(host);
    EXPECT_FALSE(Runner().IsRunning(b));
    // Two seconds go well past both waits, so a sequence that was only marked as stopped would
    // show its end tag.
    loop.StepSeconds(2);
    EXPECT_EQ(log.size(), 2u);  // only the two begins
}

TEST_F(SequenceFixture, SequenceStoppingItselfRunsToItsNextWaitOnly) {
    // It takes a pointer because the handle exists only after StartSequence has returned. The
    // first wait makes sure that *me is read after that assignment.
    auto self = [](SequenceFixture& f, SequenceHandle* me) -> Sequence {
        co_await Wait::NextFrame();
        // A running coroutine cannot be destroyed from within, so the stop takes effect at its
        // next co_await.
        StopSequence(*me);
        f.Mark("after-stop");
        co_await Wait::NextFrame();
        f.Mark("never");
    };
    SequenceHandle h;
    h = StartSequence(host, self(*this, &h));
    loop.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after-stop@1"}));
}

TEST_F(SequenceFixture, ExceptionEndsOnlyItsSequenceAndIsLogged) {
    LogCapture capture;
    Log::SetQuiet(true);
    auto thrower = []() -> Sequence {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom in a sequence");
    };
    SequenceHandle bad = StartSequence(host, thrower());
    SequenceHandle good = StartSequence(host, WaitThen(*this, Wait::Seconds(0.1f), "good"));
    // The first sequence throws in frame 1; the other must still reach its end in frame 6.
    loop.StepFrames(10);
    Log::SetQuiet(false);
    EXPECT_FALSE(Runner().IsRunning(bad));
    EXPECT_FALSE(Runner().IsRunning(good));
    EXPECT_EQ(log.back(), "good:end@6");
    EXPECT_TRUE(capture.Contains("boom in a sequence")) << capture.Text();
    // The log has to name the component type and the object that owned the sequence.
    EXPECT_TRUE(capture.Contains("Host on 'Host'")) << capture.Text();
}

TEST_F(SequenceFixture, NestedExceptionReachesTheOuterSequence) {
    auto inner = []() -> Sequence {
        co_await Wait::NextFrame();
        throw std::runtime_error("inner failed");
    };
    auto outer = [](SequenceFixture& f, auto makeInner) -> Sequence {
        try {
            // The exception comes out of this co_await in the outer sequence, so an ordinary try
            // block catches it and the sequence can go on.
            co_await makeInner();
        } catch (const std::exception& e) {
            f.Mark(std::string("caught ") + e.what());
        }
    };
    StartSequence(host, outer(*this, inner));
    loop.Step();
    EXPECT_EQ(log.back(), "caught inner failed@1");
}

TEST_F(SequenceFixture, InactiveObjectCannotStartASequence) {
    LogCapture capture;
    Log::SetQuiet(true);
    obj->SetActive(false);
    SequenceHandle h = StartSequence(host, WaitThen(*this, Wait::NextFrame(), "n"));
    Log::SetQuiet(false);
    // The call returns an unset handle instead of throwing. The empty log shows that not even the
    // part before the first wait ran, so creating the coroutine does not start it.
    EXPECT_FALSE(h.IsSet());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
