/*
 * Turns a frame length into the shared time values, then runs the world's phases in a fixed order.
 * The times are written before the input phase, so whatever runs in the frame reads the same
 * delta. Scaled time feeds an accumulator that pays for the fixed steps, and what is left carries
 * over to the next frame. When stats are attached, each phase end is reported right after the work
 * it covers.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "platform/loop/FrameStats.h"

namespace engine {
namespace {
// Sums of 1/60 s drift below exact multiples of the fixed step; this keeps a
// step that is due by the arithmetic from slipping to the next frame.
constexpr double kStepTolerance = 1e-9;
}  // namespace

FrameLoop::FrameLoop(World& world, bool headless) : world_(world), headless_(headless) {
    Time::Reset();
    start_ = lastFrame_ = std::chrono::steady_clock::now();
}

void FrameLoop::Step() {
    if (headless_) {
        Step(kHeadlessDelta);
        return;
    }
    auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier one to measure from, so it takes one period of the target
    // rate. The max avoids a division by zero: a rate of 0 or less gives 1 s.
    double dt =
        first_ ? 1.0 / std::max(1, Time::TargetFrameRate()) : std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    Step(dt);
}

void FrameLoop::Step(double unscaledDelta) {
    first_ = false;
    TimeState& t = Time::State();
    // One pointer serves the whole frame, even if SetFrameStats is called while it runs.
    FrameStats* stats = stats_;
    auto phaseEnds = [stats](FrameStats::Phase phase) {
        if (stats) stats->EndPhase(phase);
    };
    world_.BeginFrame();
    t.frameCount = world_.FrameCount();
    if (stats) stats->BeginFrame(t.frameCount);
    if (unscaledDelta < 0) unscaledDelta = 0;
    // The cap applies to scaled time only. With a maximum of 0.1 s and a scale of 1, a 2 s stall
    // adds 2 s to unscaledTime but 0.1 s to gameTime and the accumulator.
    double capped = std::min(unscaledDelta, static_cast<double>(t.maximumDeltaTime));
    double scaled = capped * Time::EffectiveTimeScale();
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.deltaTime = static_cast<float>(scaled);
    t.unscaledTime += unscaledDelta;
    t.realtime =
        headless_ ? t.unscaledTime : std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    t.gameTime += scaled;

    world_.RunPhase(FramePhase::Input);
    phaseEnds(FrameStats::Phase::Input);
    world_.RunPendingStarts();

    t.accumulator += scaled;
    double step = t.fixedDeltaTime;
    // With 1/60 s frames and a 0.02 s step, the first frame runs no step and the next five run one
    // each, which uses up the accumulator. The scale is read again on each pass, so a step that
    // sets it to 0 stops the remaining ones.
    while (Time::EffectiveTimeScale() > 0 && t.accumulator + kStepTolerance >= step) {
        t.accumulator -= step;
        // A step admitted by the tolerance can leave a tiny negative remainder.
        if (t.accumulator < 0) t.accumulator = 0;
        t.fixedTime += step;
        ++t.fixedStepCount;
        t.inFixedStep = true;
        world_.SetInFixedStep(true);
        world_.RunPendingStarts();
        world_.RunFixedUpdate();
        world_.RunPhase(FramePhase::PhysicsStep);
        world_.RunPhase(FramePhase::AfterPhysicsStep);
        t.inFixedStep = false;
        world_.SetInFixedStep(false);
    }
    phaseEnds(FrameStats::Phase::FixedSteps);

    world_.RunPendingStarts();
    world_.RunUpdate();
    world_.RunPhase(FramePhase::AfterUpdate);
    phaseEnds(FrameStats::Phase::Update);
    world_.RunPhase(FramePhase::Tweens);
    phaseEnds(FrameStats::Phase::Tweens);
    world_.RunLateUpdate();
    world_.RunPhase(FramePhase::AfterLateUpdate);
    phaseEnds(FrameStats::Phase::LateUpdate);
    world_.RunPhase(FramePhase::Render);
    phaseEnds(FrameStats::Phase::Render);
    world_.RunPhase(FramePhase::EndOfFrame);
    world_.RunEndOfFrame();
    phaseEnds(FrameStats::Phase::EndOfFrame);
    if (stats) stats->EndFrame();
}

void FrameLoop::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void FrameLoop::StepSeconds(double seconds) {
    // The tolerance keeps rounding in the summed frame times from adding a frame: 1 s headless is
    // 60 frames.
    double end = Time::UnscaledTimePrecise() + seconds - kStepTolerance;
    while (Time::UnscaledTimePrecise() < end) Step();
}

void FrameLoop::WaitForNextFrame() {
    int fps = Time::TargetFrameRate();
    if (headless_ || fps <= 0) return;
    // Counted from the start of the last frame, so the work already done shortens the wait: at 60
    // fps, 10 ms of work leaves about 6.7 ms. A due time already past does not wait.
    auto due = lastFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
}

}  // namespace engine
