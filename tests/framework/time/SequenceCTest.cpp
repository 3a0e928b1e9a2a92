/*
 * Pins down in which frame started, delayed, repeated and waiting coroutines run on the one shared
 * runner, and how a SequenceData slot keeps hold of one of them. Coroutines write marks stamped
 * with the frame number into the fixture's log; the tests step the loop by hand and compare the
 * marks with exact frames. A frame is 1/60 s here, so 0.5 s is 30 frames. Starting a sequence runs
 * it up to its first wait inside the start call, which is why begin marks carry the frame of the
 * start. The time scale is shared state, so a test that changes it puts it back to 1.
 */
#include <string>
#include <vector>

#include "framework/time/Sequence_C.h"
#include "framework/time/SequenceData.h"
#include "platform/sequence/SequenceRunner.h"
#include "tests/framework/time/TimeFixture.h"

using Brindle::Sequence_C;
using Brindle::SequenceData;
using Brindle::SequenceStartType;
using engine::Sequence;
using engine::Time;
namespace Wait = engine::Wait;

namespace time_test {

struct SequenceFixture : TimeFixture {
    std::vector<std::string> log;
    // Entries read "what@frame", so one comparison of the log checks order and timing together.
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Frame())); }
};

// The body does not run until a runner starts it, so a refused sequence leaves no begin mark, and
// one that is stopped leaves no end mark. The tag is taken by value because the coroutine outlives
// the caller's temporary string; the fixture is a reference and has to outlive the sequence. With
// 0 frames it never waits and ends inside the start call.
Sequence Frames(SequenceFixture& f, std::string tag, int frames) {
    f.Mark(tag + ":begin");
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    f.Mark(tag + ":end");
}

TEST_F(SequenceFixture, RunnerIsOnePersistentSingleton) {
    // Opened before the first GetRunner call, so that a message logged while the runner is being
    // made would be counted.
    engine::LogCapture capture;
    Sequence_C::SequenceRunner_C* runner = Sequence_C::GetRunner();
    EXPECT_EQ(Sequence_C::GetRunner(), runner);
    EXPECT_TRUE(runner->isInitialize);
    EXPECT_EQ(capture.Count("싱글턴 객체를 동적 생성하였습니다."), 0) << "the framework's own runner is no misuse";
    EXPECT_EQ(runner->gameObject()->SceneId(), 0);  // kept across scene loads
}

TEST_F(SequenceFixture, DelayedCallsWaitAtLeastOneFrame) {
    struct Row {
        float delay;
        bool unscaled;
        int frame;  // frame of the call when started in frame 1
    };
    // Zero and negative delays both land in the next frame, 2. Half a second is 30 frames, so a
    // call started in frame 1 comes in frame 31, with either clock while the time scale is 1.
    const Row rows[] = {{0, false, 2}, {-1, false, 2}, {0.5f, false, 31}, {0.5f, true, 31}};
    for (const Row& r : rows) {
        // A new world and loop for each row start the frame count again; without them the expected
        // frames would depend on the rows before.
        engine::World w;
        engine::FrameLoop l{w};
        l.Step();
        int calledAt = -1;
        Sequence_C::Invoke_Func([&] { calledAt = Frame(); }, r.delay, r.unscaled);
        EXPECT_EQ(calledAt, -1) << r.delay << " ran at once";
        l.StepFrames(40);
        EXPECT_EQ(calledAt, r.frame) << r.delay;
    }
}

TEST_F(SequenceFixture, UnscaledDelayGoesOnAtTimeScaleZero) {
    int scaled = 0, real = 0;
    Sequence_C::Invoke_Func([&] { ++scaled; }, 0.5f, false);
    Sequence_C::Invoke_Func([&] { ++real; }, 0.5f, true);
    // Set after both calls have started, so it must act on waits already under way and not only on
    // new ones.
    Time::SetTimeScale(0);
    loop.StepFrames(120);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // The scaled wait gained nothing during the 120 frames at scale zero, so it still needs its
    // full 30; one more frame is margin.
    loop.StepFrames(31);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SequenceFixture, RepeatedCallsCountIntervalsAndDone) {
    struct Row {
        const char* name;
        int count;
        float interval, delay;
        std::vector<std::string> expected;
    };
    // The done callback comes one interval after the last call, not together with it: three calls
    // 30 frames apart fall at 0, 30 and 60, and done at 90. A negative delay makes the first call
    // inside the starting call, while zero waits one frame. A count of zero or less skips the
    // calls but still reports done after the delay.
    const Row rows[] = {
        {"no delay", 3, 0.5f, -1, {"0@0", "1@30", "2@60", "done@90"}},
        {"zero delay waits a frame", 2, 0.5f, 0, {"0@1", "1@31", "done@61"}},
        {"positive delay", 2, 0.25f, 1, {"0@60", "1@75", "done@90"}},
        {"no interval: one per frame", 3, 0, -1, {"0@0", "1@1", "2@2", "done@3"}},
        {"nothing to repeat", 0, 0.5f, -1, {"done@0"}},
        {"negative count", -2, 0.5f, 0, {"done@1"}},
    };
    for (const Row& r : rows) {
        engine::World w;
        engine::FrameLoop l{w};
        std::vector<std::string> calls;
        Sequence_C::InvokeRepeat_Func(
            [&](int i) { calls.push_back(std::to_string(i) + "@" + std::to_string(Frame())); }, r.count, r.interval,
            r.delay, false, [&] { calls.push_back("done@" + std::to_string(Frame())); });
        l.StepFrames(120);
        EXPECT_EQ(calls, r.expected) << r.name;
    }
}

TEST_F(SequenceFixture, RepeatCountFromDurationRoundsHalvesToEven) {
    struct Row {
        float duration, interval;
        int count;
    };
    // 1.25/0.5 is 2.5 and goes down to 2, while 1.75/0.5 is 3.5 and goes up to 4; 0.25/0.5 is 0.5
    // and gives 0. An interval of zero yields 0 instead of a division by zero.
    const Row rows[] = {{1.25f, 0.5f, 2}, {1.75f, 0.5f, 4}, {1.0f, 0.5f, 2}, {0.25f, 0.5f, 0},
                        {0.75f, 0.5f, 2}, {1.0f, 0.0f, 0},  {1.0f, 0.3f, 3}};
    for (const Row& r : rows) {
        EXPECT_EQ(Sequence_C::GetRepeatCount_Func(r.duration, r.interval), r.count) << r.duration << "/" << r.interval;
    }
    int calls = 0;
    bool done = false;
    // A float in the place of the count selects the overload that takes a duration, so 1.75 s at
    // 0.5 s means 4 calls. They fall at frames 0, 30, 60 and 90 with done at 120, well inside the
    // 200 frames stepped.
    Sequence_C::InvokeRepeat_Func([&](int) { ++calls; }, 1.75f, 0.5f, -1.0f, false, [&] { done = true; });
    loop.StepFrames(200);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(done);
}

TEST_F(SequenceFixture, KeyedSequencesRecordTheFirstRunningOneOnly) {
    Sequence_C::StartSequence_Func(Frames(*this, "first", 10), "k");
    // The key is taken by "first", so this one runs without being recorded under it and can be
    // stopped only through its handle or by stopping all.
    engine::SequenceHandle second = Sequence_C::StartSequence_Func(Frames(*this, "second", 10), "k");
    EXPECT_EQ(log, (std::vector<std::string>{"first:begin@0", "second:begin@0"}));
    // Ends "first" alone. "second" goes on and marks its end in frame 10, which shows that sharing
    // a key does not tie the two together.
    Sequence_C::StopSequence_Func("k");
    Sequence_C::StopSequence_Func("k");        // the key is gone: nothing
    Sequence_C::StopSequence_Func("unknown");  // nothing
    loop.StepFrames(10);
    EXPECT_EQ(log.back(), "second:end@10");
    EXPECT_FALSE(Sequence_C::IsRunning_Func(second));

    // A key whose sequence ended by itself takes the next one.
    Sequence_C::StartSequence_Func(Frames(*this, "a", 1), "done");
    // One frame is all "a" needs, so its key is free before "b" asks for it.
    loop.Step();
    engine::SequenceHandle b = Sequence_C::StartSequence_Func(Frames(*this, "b", 5), "done");
    Sequence_C::StopSequence_Func("done");
    EXPECT_FALSE(Sequence_C::IsRunning_Func(b));
}

TEST_F(SequenceFixture, StopAllEndsEveryRunnerSequence) {
    engine::SequenceHandle a = Sequence_C::StartSequence_Func(Frames(*this, "a", 5));
    engine::SequenceHandle b = Sequence_C::StartSequence_Func(Frames(*this, "b", 5), "b");
    Sequence_C::StopSequence_Func(a);
    EXPECT_FALSE(Sequence_C::IsRunning_Func(a));
    EXPECT_TRUE(Sequence_C::IsRunning_Func(b));
    Sequence_C::StopAllSequence_Func();
    EXPECT_FALSE(Sequence_C::IsRunning_Func(b));
    // Six frames are more than the five either sequence needed, so an end mark would show up if
    // one were still being resumed.
    loop.StepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin@0", "b:begin@0"}));
}

TEST_F(SequenceFixture, StopAllLeavesTheClocksOwnSequencesRunning) {
    int ticks = 0;
    Brindle::TimeSystem_Manager* clock = Brindle::TimeSystem_Manager::Instance();
    // The clock runs its timers as sequences on the same world's runner, so stopping all has to
    // tell them from those started through Sequence_C.
    clock->Subscribe_OnTimer_Func(Brindle::Action<engine::DateTime>([&](engine::DateTime) { ++ticks; }), false, 100);
    Sequence_C::StartSequence_Func(Frames(*this, "mine", 5));
    Sequence_C::StopAllSequence_Func();
    // 1.05 s has room for ten ticks of 100 ms with half a tick to spare; the check below is a
    // lower bound, so an extra tick passes.
    loop.StepSeconds(1.05);
    EXPECT_EQ(log, (std::vector<std::string>{"mine:begin@0"}));
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(clock->IsRunning_Func());
    EXPECT_EQ(engine::SequenceRunner::Of(world).RunningCount(), 3u);  // midnight, 500 ms and 100 ms
}

TEST_F(SequenceFixture, WaitForSecondsChecksEachFrameAndReportsProgress) {
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept with
    // the coroutine, whereas captures live in the lambda object and would be lost if that went
    // first.
    auto waitThen = [](SequenceFixture& f, float seconds, bool unscaled) -> Sequence {
        co_await Sequence_C::GetWaitForSeconds_Cor(seconds, unscaled);
        f.Mark("waited");
    };
    Sequence_C::StartSequence_Func(waitThen(*this, 0.5f, false));
    loop.StepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"waited@30"}));

    Sequence_C::StartSequence_Func(waitThen(*this, 0, false));
    EXPECT_EQ(log.back(), "waited@30");  // nothing to wait for

    std::vector<float> progress;
    auto withProgress = [](std::vector<float>& p) -> Sequence {
        co_await Sequence_C::GetWaitForSeconds_Cor([&p](float t) { p.push_back(t); }, 0.05f);
    };
    engine::SequenceHandle h = Sequence_C::StartSequence_Func(withProgress(progress));
    loop.StepFrames(5);
    EXPECT_FALSE(Sequence_C::IsRunning_Func(h));
    ASSERT_EQ(progress.size(), 3u);  // 0, 1/60, 2/60; 3/60 is the end and is not reported
    EXPECT_FLOAT_EQ(progress[0], 0);
    // The callback is given the elapsed seconds, not the share of the wait: the third value is
    // 2/60, not 2/3.
    EXPECT_NEAR(progress[2], 2.0f / 60, 1e-5);

    Time::SetTimeScale(0);
    // The frame is 35 here. 0.09 s is 5.4 frames, and a wait can end only on a whole frame, so it
    // ends on the sixth, 41, although scaled time stands still.
    Sequence_C::StartSequence_Func(waitThen(*this, 0.09f, true));
    loop.StepFrames(6);
    EXPECT_EQ(log.back(), "waited@41");
    Time::SetTimeScale(1);
}

TEST_F(SequenceFixture, SharedWaitsResumeAtTheirPlaceInTheFrame) {
    auto fixed = [](SequenceFixture& f) -> Sequence {
        co_await Sequence_C::GetWaitForFixedUpdate();
        f.Mark("fixed");
        co_await Sequence_C::GetWaitForEndOfFrame();
        f.Mark("end");
    };
    Sequence_C::StartSequence_Func(fixed(*this));
    loop.StepFrames(2);
    // The first fixed step comes in frame 2, not 1. The end of that frame still lies ahead when
    // the second wait begins, so both marks carry the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed@2", "end@2"}));
}

struct SlotCase {
    const char* name;
    SequenceStartType type;
    std::vector<std::string> expected;  // after starting "second" while "first" runs, 10 frames later
    bool secondRecorded;
};

class SlotStartTypes : public SequenceFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotStartTypes, WhatANewStartDoesToTheRunningOne) {
    SequenceData slot;
    // The slot is empty, and all three start types start a sequence on an empty slot, so the
    // choice matters only for the second start.
    slot.StartSequence_Func(Frames(*this, "first", 5), SequenceStartType::None);
    engine::SequenceHandle first = slot.CatchedCor();
    ASSERT_TRUE(slot.IsActivate());
    engine::SequenceHandle second = slot.StartSequence_Func(Frames(*this, "second", 8), GetParam().type);
    // The IsSet test keeps two empty handles from passing as a match when the second start was
    // refused.
    EXPECT_EQ(slot.CatchedCor() == second && second.IsSet(), GetParam().secondRecorded);
    EXPECT_EQ(!slot.CatchedCor().IsSet() || slot.CatchedCor() == first || slot.CatchedCor() == second, true);
    // In frame 5 "first" reaches its end while "second", with 8 frames, still has 3 to go. The
    // slot is active now only if it holds "second".
    loop.StepFrames(5);
    // the first one ending never clears a record that is no longer its own
    EXPECT_EQ(slot.IsActivate(), GetParam().secondRecorded);
    loop.StepFrames(5);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_FALSE(slot.IsActivate());
}

// StartWhenStop drops the new sequence, so "second" never begins. StopAndStart cuts off the old
// one, so "first:end" is missing. None lets both run to their ends while the slot follows only the
// newer one.
INSTANTIATE_TEST_SUITE_P(
    Types, SlotStartTypes,
    ::testing::Values(
        SlotCase{"StartWhenStop", SequenceStartType::StartWhenStop, {"first:begin@0", "first:end@5"}, false},
        SlotCase{
            "StopAndStart", SequenceStartType::StopAndStart, {"first:begin@0", "second:begin@0", "second:end@8"}, true},
        SlotCase{
            "None", SequenceStartType::None, {"first:begin@0", "second:begin@0", "first:end@5", "second:end@8"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceFixture, SlotStartsAgainAfterAStopAndClearsAfterAnInvoke) {
    SequenceData slot;
    slot.StartSequence_Func(Frames(*this, "a", 5), SequenceStartType::StartWhenStop);
    slot.StartSequence_Func(Frames(*this, "ignored", 5), SequenceStartType::StartWhenStop);
    slot.StopSequence_Func();
    EXPECT_FALSE(slot.IsActivate());
    // The stop frees the slot at once: a StartWhenStop start is accepted without a frame in
    // between.
    slot.StartSequence_Func(Frames(*this, "b", 1), SequenceStartType::StartWhenStop);
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin@0", "b:begin@0"}));

    int calls = 0;
    slot.Invoke_Func([&] { ++calls; }, 0.1f);  // stops "b" first
    EXPECT_TRUE(slot.IsActivate());
    loop.StepFrames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(slot.IsActivate());
    // Still the two begin marks: "b" would have ended in the next frame had the invoke not stopped
    // it.
    EXPECT_EQ(log.size(), 2u);

    // A sequence that never waits leaves the slot empty.
    slot.StartSequence_Func(Frames(*this, "instant", 0), SequenceStartType::StartWhenStop);
    EXPECT_FALSE(slot.IsActivate());
}

TEST_F(SequenceFixture, SlotGoneBeforeItsSequenceEnds) {
    int calls = 0;
    {
        SequenceData slot;
        slot.StartSequence_Func(Frames(*this, "orphan", 2), SequenceStartType::None);
        SequenceData other;
        // Even a zero delay waits a frame, so this call is still pending when its slot is
        // destroyed at the end of the block.
        other.Invoke_Func([&] { ++calls; }, 0);
    }
    loop.StepFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"orphan:begin@0"});  // stopped with its slot
    EXPECT_EQ(calls, 0);                                         // the delayed call belonged to its slot
}

// A component whose sequence, kept in its slot, works on the component itself.
class Blinker : public engine::Component {
    BRINDLE_COMPONENT(Blinker, engine::Component)
public:
    SequenceData slot;
    int blinks = 0;
    // Points outside the component, so the count can still be read after the component has been
    // destroyed. It must be set before Blink_Cor starts, which writes through it ahead of its
    // first wait.
    int* seen = nullptr;
    Sequence Blink_Cor() {
        // The loop has no exit of its own; the sequence ends only by being stopped.
        while (true) {
            ++blinks;
            *seen = blinks;
            co_await Wait::NextFrame();
        }
    }
};

TEST_F(SequenceFixture, DestroyingTheOwnerStopsTheSlotsSequence) {
    int seen = 0;
    auto* blinker = world.CreateObject("Blinker")->AddComponent<Blinker>();
    blinker->seen = &seen;
    blinker->slot.StartSequence_Func(blinker->Blink_Cor(), SequenceStartType::StopAndStart);
    loop.StepFrames(3);
    // One blink inside the start call and one in each of the three frames.
    EXPECT_EQ(seen, 4);
    world.Destroy(blinker->gameObject());
    loop.StepFrames(5);  // resumed once more in the frame of the destroy, then never
    EXPECT_EQ(seen, 5);

    // One still running when the world itself goes ends with it.
    int survivorSeen = 0;
    auto* survivor = world.CreateObject("Survivor")->AddComponent<Blinker>();
    survivor->seen = &survivorSeen;
    // The test returns with this one running. survivorSeen is a local and goes before the
    // fixture's world does, so the sequence must not be resumed during the teardown.
    survivor->slot.StartSequence_Func(survivor->Blink_Cor(), SequenceStartType::None);
    loop.Step();
    EXPECT_EQ(survivorSeen, 2);
}

TEST_F(SequenceFixture, AMovedInSlotStopsTheSequenceItReplaces) {
    SequenceData slot;
    slot.StartSequence_Func(Frames(*this, "replaced", 5), SequenceStartType::None);
    SequenceData incoming;
    incoming.StartSequence_Func(Frames(*this, "kept", 2), SequenceStartType::None);
    // "replaced" is stopped here and never marks its end. "kept" runs on, and its end clears the
    // slot it was moved into rather than the one that started it.
    slot = std::move(incoming);
    EXPECT_TRUE(slot.IsActivate());
    loop.StepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"replaced:begin@0", "kept:begin@0", "kept:end@2"}));
    EXPECT_FALSE(slot.IsActivate());
}

}  // namespace time_test
