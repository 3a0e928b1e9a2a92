/*
 * Runs a state machine per controller layer, each layer playing the clip of its current state.
 * EnsureLayers builds the layers to match the controller, and Enter is the one way into a state,
 * used by the build, Play, Replay and transitions. Each frame Advance takes at most one transition
 * per layer, then moves that layer's clip and sends its events. Those events can change the
 * animator itself, so epoch_ counts rebuilds and lets Advance notice that its layers are gone.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace engine {

BRINDLE_REGISTER(Animator)

void Animator::Awake() { AnimationSystem::Of(world()); }  // steps the live animators from now

// Enabling starts over: layers return to their default states, and triggers set while disabled are
// dropped.
void Animator::OnEnable() { Rebind(); }

bool Animator::EnsureLayers() {
    // built_ remembers which controller the layers belong to, so assigning another one causes a
    // rebuild at the next call.
    if (built_ == controller && layers_.size() == (controller ? controller->Layers().size() : 0))
        return controller != nullptr;
    built_ = controller;
    ++epoch_;
    layers_.clear();
    if (!controller) return false;
    layers_.resize(controller->Layers().size());
    for (size_t i = 0; i < layers_.size(); ++i) Enter(i, controller->Layers()[i].defaultState, 0, Time::FrameCount());
    return true;
}

void Animator::Rebind() {
    triggers_.clear();
    // With a controller set, this makes the comparison in EnsureLayers fail and so forces the
    // rebuild.
    built_ = nullptr;
    EnsureLayers();
}

// The indexes are not checked here; callers pass valid ones. The clip is set before the time
// because the start depends on its length: 0.5 in a 2 s clip starts at 1 s.
void Animator::Enter(size_t layer, int state, float normalizedTime, int frame) {
    Layer& l = layers_[layer];
    const AnimatorStateDef& def = controller->Layers()[layer].states[static_cast<size_t>(state)];
    l.state = state;
    l.passes = 0;
    l.play.SetClip(def.clip);
    l.play.stopAtEnd = false;
    l.play.speed = def.speed;
    l.play.SetTime(normalizedTime * l.play.Length());
    l.play.Start(frame);
}

void Animator::SetTrigger(const std::string& trigger) {
    // The name goes into warned_ only when no transition uses it, so each such name warns once.
    // The trigger is stored either way.
    if (controller && !controller->UsesTrigger(trigger) && warned_.insert(trigger).second) {
        Log::Warning("Animator on " + gameObject()->DebugName() + ": no transition uses the trigger '" + trigger + "'");
    }
    triggers_.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!EnsureLayers() || layer < 0 || layer >= LayerCount()) {
        Log::Warning("Animator on " + gameObject()->DebugName() + ": no layer " + std::to_string(layer) + " to play '" +
                     state + "' in");
        return false;
    }
    int s = controller->Layers()[static_cast<size_t>(layer)].Find(state);
    if (s < 0) {
        Log::Warning("Animator on " + gameObject()->DebugName() + ": no state named '" + state + "'");
        return false;
    }
    Enter(static_cast<size_t>(layer), s, normalizedTime, Time::FrameCount());
    return true;
}

void Animator::Replay(int layer) {
    if (!EnsureLayers() || layer < 0 || layer >= LayerCount()) return;
    Enter(static_cast<size_t>(layer), layers_[static_cast<size_t>(layer)].state, 0, Time::FrameCount());
}

const AnimatorStateDef* Animator::Current(int layer) const {
    // Being const, this can't rebuild. After a controller change it gives null until the layers
    // are built again, as the old state indexes mean nothing in the new controller.
    if (!controller || built_ != controller || layer < 0 || layer >= LayerCount()) return nullptr;
    int s = layers_[static_cast<size_t>(layer)].state;
    return s < 0 ? nullptr : &controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s)];
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorStateDef* s = Current(layer);
    return s ? s->name : std::string();
}

std::string Animator::CurrentStateTag(int layer) const {
    const AnimatorStateDef* s = Current(layer);
    return s ? s->tag : std::string();
}

bool Animator::CurrentStateHasTag(const std::string& tag, int layer) const {
    const AnimatorStateDef* s = Current(layer);
    return s && s->tag == tag;
}

float Animator::CurrentNormalizedTime(int layer) const {
    if (!Current(layer)) return 0;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    float len = l.play.Length();
    // Whole passes count too: 2 passes of a 1.5 s clip plus 0.75 s give (3 + 0.75) / 1.5 = 2.5.
    return len > 0 ? static_cast<float>((l.passes * len + l.play.time) / len) : 0;
}

void Animator::Advance(float dt, int frame) {
    if (!EnsureLayers()) return;
    Ref<Animator> self(this);
    const AnimatorControllerPtr ctrl = controller;  // kept alive while events run
    const uint64_t epoch = epoch_;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayerDef& def = ctrl->Layers()[i];
        Layer& l = layers_[i];
        bool moved = false;
        // The first pass tries transitions from any state (from < 0), the second those from the
        // current state. Within a pass, list order decides.
        for (int pass = 0; pass < 2 && !moved; ++pass) {
            bool any = pass == 0;
            for (const AnimatorTransitionDef& t : def.transitions) {
                if ((t.from < 0) != any || (!any && t.from != l.state)) continue;
                if (!t.trigger.empty() && !triggers_.count(t.trigger)) continue;
                if (t.atEnd && !l.play.ReachedEnd()) continue;
                // Erased only once both conditions hold, so a trigger set early waits for the
                // clip's end. Once taken, it is gone for the layers after this one.
                if (!t.trigger.empty()) triggers_.erase(t.trigger);
                Enter(i, t.to, 0, frame);
                moved = true;
                break;
            }
        }
        // Read after the transitions, so the jump back to 0 on entering a state isn't taken for a
        // wrap.
        double before = l.play.time;
        uint64_t gen = l.play.Generation();
        l.play.Advance(static_cast<double>(dt) * speed, frame, *gameObject(), [&](const AnimationEvent& e) {
            if (gameObject()->SendMessage(e.function, e.arg) == 0) {
                Log::Warning("Animation event '" + e.function + "' on " + gameObject()->DebugName() +
                             ": no component has that operation");
            }
            // The layers were rebuilt (re-enabled, new controller): drop the rest of this frame.
            return self && IsActiveAndEnabled() && epoch_ == epoch;
        });
        // l refers into layers_, which a rebuild clears, so this comes before l is read again.
        if (!self || !IsActiveAndEnabled() || epoch_ != epoch) return;
        // A forward wrap counts one more whole pass of the clip.
        if (l.play.Generation() == gen && l.play.speed * speed > 0 && l.play.time < before) l.passes += 1;
    }
}

}  // namespace engine
