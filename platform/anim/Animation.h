#pragma once
// The animation component: clips by name (the default `clip` and the `clips`
// list, each under its clip's name), played one at a time on this object and its
// descendants, with the clips' events sent by name to this object's components
// (SceneObject::SendMessage).
//
// Play keeps the state's time and speed as set: to play backwards from the end,
// set the speed negative and the time to the length, then Play. A state parked
// at speed 0 shows its pose at that time and counts as playing. A once clip
// stops at its end (forward) or start (backward) and its time goes back to 0;
// its last pose stays. With playAutomatically the default clip plays from the
// start whenever the component is enabled. See ClipPlayback.h for the event rules.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipPlayback.h"

namespace engine {

class Animation;

class AnimationState {
public:
    const std::string& Name() const { return name_; }
    const AnimationClipPtr& Clip() const { return play_.clip; }
    float Time() const { return static_cast<float>(play_.time); }
    // Starts a new pass from this time (events at it fire again).
    void SetTime(float seconds) { play_.SetTime(seconds); }
    float Speed() const { return play_.speed; }
    void SetSpeed(float speed) { play_.speed = speed; }
    float Length() const { return play_.Length(); }
    float NormalizedTime() const { return Length() > 0 ? Time() / Length() : 0; }
    void SetNormalizedTime(float t) { SetTime(t * Length()); }
    WrapMode GetWrapMode() const { return play_.wrapMode; }
    void SetWrapMode(WrapMode w) { play_.wrapMode = w; }
    bool IsPlaying() const { return play_.playing; }

private:
    friend class Animation;
    std::string name_;
    ClipPlayback play_;
};

class Animation : public Component {
    BRINDLE_COMPONENT(Animation, Component)
public:
    AnimationClipPtr clip;                // the default clip
    std::vector<AnimationClipPtr> clips;  // every clip it can play by name
    bool playAutomatically = true;
    bool unscaledTime = false;  // real time: goes on at time scale 0

    // The default clip; false without one.
    bool Play();
    // Stops the other states and plays this one; false (and a warning) for an unknown name.
    bool Play(const std::string& name);
    // Sets the speed and time, then plays.
    bool Play(const std::string& name, float time, float speed);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // Null when there is no clip of that name.
    AnimationState* State(const std::string& name);
    AnimationState* operator[](const std::string& name) { return State(name); }
    AnimationClipPtr GetClip(const std::string& name);
    // Adds (or replaces) a clip under a name; the clip's own name when empty.
    void AddClip(AnimationClipPtr c, const std::string& name = {});
    int ClipCount();
    // The default clip's state, or null.
    AnimationState* DefaultState();

    // Writes the pose of the playing state now.
    void Sample();

    // Called by the animation system once a frame.
    void Advance(float dt, int frame);

    void Awake() override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("clip", clip);
        v.Field("clips", clips);
        v.Field("playAutomatically", playAutomatically);
        v.Field("unscaledTime", unscaledTime);
        v.Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play));
        v.Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    }

private:
    void EnsureStates();
    bool Dispatch(const AnimationEvent& e, const AnimationState& s);
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
