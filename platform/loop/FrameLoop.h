#pragma once
// The frame loop. One frame, in order:
//   1. input (FramePhase::Input);
//   2. fixed steps while the scaled-time accumulator holds one (0.02 s):
//      FixedUpdate, the physics step and its trigger reports (PhysicsStep),
//      then the sequences waiting for a physics step (AfterPhysicsStep);
//   3. Update, then the sequences waiting for a frame, seconds or a condition
//      (AfterUpdate), then the tweens (Tweens);
//   4. LateUpdate (then AfterLateUpdate);
//   5. render (Render);
//   6. sequences waiting for the end of the frame (EndOfFrame); destroys; a
//      requested scene load.
// Starts of new components run before the fixed steps and before Update.
// Headless, every frame advances exactly 1/60 s; in a window the frame time is
// read from a monotonic clock and the loop waits to hold the target frame rate.
#include <chrono>

#include "platform/core/World.h"
#include "platform/loop/Time.h"

namespace engine {

class FrameStats;

class FrameLoop {
public:
    explicit FrameLoop(World& world, bool headless = true);

    // One frame: 1/60 s headless, the measured time in a window.
    void Step();
    // One frame of the given unscaled length.
    void Step(double unscaledDelta);
    void StepFrames(int frames);
    // Headless frames until this much unscaled time has passed.
    void StepSeconds(double seconds);
    // Waits until the next frame is due at the target frame rate (window runs).
    void WaitForNextFrame();

    bool Headless() const { return headless_; }
    // Measures every later frame into `stats` (null: stop); it must outlive the loop's use of it.
    void SetFrameStats(FrameStats* stats) { stats_ = stats; }
    World& GetWorld() { return world_; }

    static constexpr double kHeadlessDelta = 1.0 / 60.0;

private:
    World& world_;
    bool headless_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool first_ = true;
    FrameStats* stats_ = nullptr;
};

}  // namespace engine
