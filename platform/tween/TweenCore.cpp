/*
 * Runs the life of one tween. Advance uses up the delay, captures the start value once, moves
 * position between 0 and duration, and writes through the virtual Write functions that subclasses
 * supply. Running out forwards and Complete both end in Finish, the one place that calls back. The
 * flags playing, backwards, started, complete and killed are shared by all of these, and killed is
 * never cleared.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/runtime/Mathf.h"

namespace engine::detail {
namespace {
// Sums of single-precision frame times may fall a hair short of a round duration.
constexpr double kTolerance = 1e-6;
}  // namespace

bool TweenCore::CheckTarget() {
    if (killed) return false;
    if (TargetLost()) {
        killed = true;
        playing = false;
        // Dropping the callback also releases whatever it captured, even while handles keep the
        // core alive.
        onComplete = nullptr;
        return false;
    }
    return true;
}

float TweenCore::Progress() const {
    if (duration <= 0) return 1;
    // Unset is resolved here because Evaluate would make it OutQuad, while a punch needs Linear.
    return Evaluate(ease == Ease::Unset ? DefaultEase() : ease, static_cast<float>(position / duration));
}

void TweenCore::Advance(double dt, int frame) {
    if (!CheckTarget() || !playing || frame == holdFrame) return;
    if (!backwards) {
        if (delayElapsed < delay) {
            delayElapsed += dt;
            if (delayElapsed + kTolerance < delay) return;
            // Time beyond the delay goes into the tween: with delay 0.5, 0.48 already passed and
            // dt 0.05, position gains 0.03. The max stops a negative step when the delay ends
            // within the tolerance.
            dt = std::max(0.0, delayElapsed - delay);
            delayElapsed = delay;
        }
        if (!started) {
            Capture();
            started = true;
        }
        position += dt;
        if (position + kTolerance >= duration) {
            position = std::max(0.0f, duration);
            // Writes the end value itself instead of an interpolated one, so no rounding is left
            // in the result.
            WriteEnd();
            Finish();
            return;
        }
        Write(Progress());
    } else {
        // Nothing was written before the first capture, so there is no way back to run.
        if (!started) {
            playing = false;
            return;
        }
        position -= dt;
        if (position <= kTolerance) {
            position = 0;
            WriteStart();
            playing = false;
            return;
        }
        Write(Progress());
    }
}

void TweenCore::Finish() {
    complete = true;
    playing = false;
    if (onComplete) {
        auto callback = onComplete;  // the callback may replace or kill this tween
        World::Guard(target.Get(), "tween completion", callback);
    }
    // complete is tested again because the callback may have called Restart or Rewind, which clear
    // it; such a tween must live on.
    if (autoKill && complete) {
        killed = true;
        onComplete = nullptr;
    }
}

void TweenCore::Play(int frame) {
    if (!CheckTarget()) return;
    if (backwards ? (started && position > 0) : !complete) {
        // Only a tween that was standing still skips this frame; one already playing loses no
        // time.
        if (!playing) holdFrame = frame;
        playing = true;
    }
}

void TweenCore::PlayForward(int frame) {
    if (!CheckTarget()) return;
    backwards = false;
    Play(frame);
}

void TweenCore::PlayBackwards(int frame) {
    if (!CheckTarget()) return;
    backwards = true;
    if (started && position > 0) {
        // Lets a kept, finished tween run again; once it plays forward to the end it calls back
        // again.
        complete = false;
        if (!playing) holdFrame = frame;
        playing = true;
    }
}

void TweenCore::Rewind() {
    if (!CheckTarget()) return;
    playing = false;
    backwards = false;
    complete = false;
    delayElapsed = 0;
    position = 0;
    // started stays true, so the next run reuses the captured value. A tween that never started
    // has nothing to restore.
    if (started) WriteStart();
}

void TweenCore::Restart(int frame) {
    if (!CheckTarget()) return;
    Rewind();
    playing = true;
    holdFrame = frame;
}

void TweenCore::Complete() {
    if (!CheckTarget() || complete) return;
    if (!started) {
        Capture();
        started = true;
    }
    backwards = false;
    delayElapsed = delay;
    position = std::max(0.0f, duration);
    WriteEnd();
    Finish();
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    // Must come before killed is set, because Complete does nothing on a killed tween.
    if (completeFirst) Complete();
    killed = true;
    playing = false;
    onComplete = nullptr;
}

PunchScaleTween::PunchScaleTween(Ref<Transform> transform, Vector3 strength, int vibrato, float elasticity)
    : transform_(std::move(transform)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    kind = "PunchScale";
}

void PunchScaleTween::Capture() {
    if (Transform* t = transform_.Get()) start_ = t->LocalScale();
}

void PunchScaleTween::Write(float eased) {
    Transform* t = transform_.Get();
    if (!t) return;
    // vibrato_ counts half waves. With 2 and elasticity 0.5, eased 0.25 gives a wave of 1 and adds
    // 0.75 of the strength; eased 0.75 gives -1, halved to -0.5, and takes off 0.125 of it.
    float wave = std::sin(Mathf::PI * static_cast<float>(vibrato_) * eased);
    if (wave < 0) wave *= elasticity_;
    t->SetLocalScale(start_ + strength_ * ((1 - eased) * wave));
}

void PunchScaleTween::WriteStart() {
    if (Transform* t = transform_.Get()) t->SetLocalScale(start_);
}

}  // namespace engine::detail
