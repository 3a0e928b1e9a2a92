#pragma once
// A handle to a tween held by the tween system. Copies share the tween; a
// default-made handle, or one whose tween was killed, ignores every call and
// answers false.
//
// Timing: a tween counts time from the frame after the one in which it was made,
// played or restarted (like a wait of the same length started alongside it). Its
// start value is read when it first plays after its delay; Restart and Rewind
// keep that start value. A finished tween is killed unless SetAutoKill(false).
// Playing backwards runs to the start value and pauses there without calling
// back. A tween whose target is destroyed is killed without calling back.
#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Fluent settings (on a tween that has not started yet).
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    // True: real (unscaled) time, going on at time scale 0.
    Tween& SetUpdate(bool realTime);
    // False: kept after it finishes, for Restart, Rewind and PlayBackwards.
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to an object: it dies silently when that object is destroyed.
    Tween& SetTarget(Object* target);
    Tween& Pause();

    // Control.
    void Play();  // resumes in its current direction
    void PlayForward();
    void PlayBackwards();
    // Back to the start value, delay included, then plays.
    void Restart();
    // Back to the start value and paused.
    void Rewind();
    // Jumps to the end value and calls back (killed after unless kept).
    void Complete();
    // Stops for good; with complete, jumps to the end and calls back first.
    void Kill(bool complete = false);

    bool IsSet() const { return core_ != nullptr; }
    // Not killed.
    bool IsActive() const;
    // Active and advancing (not paused, finished or parked at the start).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Duration() const;
    float Delay() const;
    // Seconds into the duration (the delay not counted).
    float Elapsed() const;

    bool operator==(const Tween& o) const { return core_ == o.core_; }

private:
    detail::TweenCore* Live() const { return core_ && !core_->killed ? core_.get() : nullptr; }
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
