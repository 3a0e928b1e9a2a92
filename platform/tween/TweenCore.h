#pragma once
// The tween objects the tween system holds. Callers see them only through the
// Tween handle; shortcuts build them (see Tweens.h).
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Unset;
    bool realTime = false;
    bool autoKill = true;
    std::function<void()> onComplete;
    // When set, the tween is killed without calling back once this reads null.
    Ref<Object> target;
    const char* kind = "Tween";

    // State.
    double position = 0;      // seconds into the duration
    double delayElapsed = 0;  // seconds of the delay that have passed
    int holdFrame = -1;       // no time counts in this frame (made, played or restarted in it)
    bool playing = true;
    bool backwards = false;
    bool started = false;  // the start value has been read
    bool complete = false;
    bool killed = false;

    // One frame of time: dt seconds (scaled or real, as the tween asks).
    void Advance(double dt, int frame);
    bool TargetLost() const { return target.WasSet() && !target.Get(); }

    void Play(int frame);
    void PlayForward(int frame);
    void PlayBackwards(int frame);
    void Pause() { playing = false; }
    void Rewind();
    void Restart(int frame);
    void Complete();
    void Kill(bool complete);

protected:
    // Reads the start value from the target.
    virtual void Capture() = 0;
    // Writes the value at an eased progress (may lie outside 0..1).
    virtual void Write(float eased) = 0;
    virtual void WriteStart() = 0;
    virtual void WriteEnd() = 0;
    virtual Ease DefaultEase() const { return Ease::OutQuad; }

private:
    bool CheckTarget();
    void Finish();
    float Progress() const;
};

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A value read and written through two functions, tweened from the value read at
// the start to `end`.
template <class T, class Getter, class Setter>
class ValueTween : public TweenCore {
public:
    ValueTween(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Capture() override { start_ = get_(); }
    void Write(float eased) override { set_(LerpUnclamped(start_, end_, eased)); }
    void WriteStart() override { set_(start_); }
    void WriteEnd() override { set_(end_); }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

template <class T, class Getter, class Setter>
std::shared_ptr<TweenCore> MakeValueTween(Getter get, Setter set, T end) {
    return std::make_shared<ValueTween<T, Getter, Setter>>(std::move(get), std::move(set), end);
}

// A scale punch: swings around the start scale with a decaying amplitude and ends
// exactly on it. `vibrato` is the number of swings; the swings away from the
// punch direction are scaled by `elasticity` (0: never below the start value).
class PunchScaleTween : public TweenCore {
public:
    PunchScaleTween(Ref<Transform> transform, Vector3 strength, int vibrato, float elasticity);

protected:
    void Capture() override;
    void Write(float eased) override;
    void WriteStart() override;
    void WriteEnd() override { WriteStart(); }
    Ease DefaultEase() const override { return Ease::Linear; }

private:
    Ref<Transform> transform_;
    Vector3 strength_;
    int vibrato_;
    float elasticity_;
    Vector3 start_{};
};

}  // namespace engine::detail
