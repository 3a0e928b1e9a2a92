#pragma once
// Playing one clip on an object tree: the time, the speed, the wrap mode, the
// events of the pass and the pose written to the objects.
//
// Events: each event fires once per pass when the play time reaches or passes
// it, also when one frame skips over several; the time a pass starts from
// counts (playing from 0 fires an event at 0; playing backwards from the end
// fires an event at the end). A pass is one play from Start or SetTime to the
// end of the clip (forward) or its start (backward); a loop or ping-pong leg is
// a new pass. While the speed is 0 the time stands still and nothing fires.
// In the frame in which a clip is started, it shows its start pose and time
// does not move yet.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/SceneObject.h"

namespace engine {

class ClipPlayback {
public:
    AnimationClipPtr clip;
    double time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;
    // Once clips stop at their end (true) or hold their last pose while playing
    // (false: what a state machine's states do).
    bool stopAtEnd = true;

    enum class Result { Idle, Running, Ended, Interrupted };
    // Fires an event; returns false when the playback was changed or the owner
    // went away meanwhile (the rest of the frame is dropped).
    using EventSink = std::function<bool(const AnimationEvent&)>;

    void SetClip(AnimationClipPtr c);
    void Start(int frame);
    void SetTime(double t);
    void Stop();
    float Length() const { return clip ? clip->Length() : 0; }
    // Incremented by Start, SetTime and Stop; an event handler that changes the
    // playback is seen through it.
    uint64_t Generation() const { return generation_; }
    // Played through to the end (forward) at least once since the last start.
    bool ReachedEnd() const { return reachedEnd_; }

    // One frame: moves the time by dt × speed, fires the events passed and
    // writes the pose onto `root` and its descendants.
    Result Advance(double dt, int frame, SceneObject& root, const EventSink& fire);
    // Writes the pose at the current time.
    void Sample(SceneObject& root) const;

private:
    bool FireRange(double lo, double hi, bool loInclusive, bool hiInclusive, bool ascending, const EventSink& fire);
    uint64_t generation_ = 0;
    int holdFrame_ = -1;
    bool passFresh_ = true;
    bool legBackward_ = false;  // ping-pong: the current leg runs toward the start
    bool reachedEnd_ = false;
};

}  // namespace engine
