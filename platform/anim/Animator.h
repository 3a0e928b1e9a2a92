#pragma once
// The animator: runs an AnimatorController's layers on this object, each in one
// state at a time, playing the state's clip (a once clip holds its last pose) and
// sending the clips' events by name to this object's components.
//
// Triggers stay set until a transition uses them or ResetTrigger clears them.
// Each layer takes at most one transition per frame, checked before its clip
// advances: any-state transitions first, then the current state's, in file order.
// Enabling the component (or its object) starts every layer over in its default
// state with no trigger set. Transitions are instant (no blending).
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayback.h"

namespace engine {

class Animator : public Component {
    BRINDLE_COMPONENT(Animator, Component)
public:
    AnimatorControllerPtr controller;
    float speed = 1;
    bool unscaledTime = false;  // real time: goes on at time scale 0

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.count(trigger) > 0; }

    // Jumps to a state (from a fraction of its clip); false (and a warning) for an unknown one.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    // Starts the layer's current state over from its beginning.
    void Replay(int layer = 0);
    // Back to the default states, triggers cleared.
    void Rebind();

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Empty for a layer that does not exist.
    std::string CurrentStateName(int layer = 0) const;
    std::string CurrentStateTag(int layer = 0) const;
    bool CurrentStateHasTag(const std::string& tag, int layer = 0) const;
    // Play time of the current state over its clip's length (grows past 1 while a
    // looping clip repeats).
    float CurrentNormalizedTime(int layer = 0) const;

    // Called by the animation system once a frame.
    void Advance(float dt, int frame);

    void Awake() override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("controller", controller);
        v.Field("speed", speed);
        v.Field("unscaledTime", unscaledTime);
        v.Method("SetTrigger", &Animator::SetTrigger);
        v.Method("ResetTrigger", &Animator::ResetTrigger);
    }

private:
    struct Layer {
        int state = -1;
        ClipPlayback play;
        double passes = 0;  // whole clip lengths played in this state
    };
    void Enter(size_t layer, int state, float normalizedTime, int frame);
    const AnimatorStateDef* Current(int layer) const;
    bool EnsureLayers();
    std::vector<Layer> layers_;
    AnimatorControllerPtr built_;
    std::set<std::string> triggers_;
    std::set<std::string> warned_;
    uint64_t epoch_ = 0;  // counts rebuilds of layers_
};

}  // namespace engine
