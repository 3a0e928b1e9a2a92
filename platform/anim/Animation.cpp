/*
 * Keeps one playback state per clip name and lets one of them at a time pose the object. Play,
 * AddClip and GetClip find names through State, which first calls EnsureStates, so a clip assigned
 * after Awake is still found. Play stops the other states and starts the chosen one. Advance then
 * moves whatever is playing and hands the clip's events to Dispatch, which sends them to the
 * object's components and reports whether this component can go on.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace engine {

BRINDLE_REGISTER(Animation)

void Animation::EnsureStates() {
    // The first clip to claim a name keeps it, and a name AddClip has filled counts as claimed.
    // Repeated calls therefore leave existing states, with their time and speed, as they are.
    auto add = [this](const AnimationClipPtr& c) {
        if (!c) return;
        for (auto& s : states_) {
            if (s->name_ == c->Name()) return;
        }
        auto s = std::make_unique<AnimationState>();
        s->name_ = c->Name();
        s->play_.SetClip(c);
        states_.push_back(std::move(s));
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

void Animation::Awake() {
    EnsureStates();
    AnimationSystem::Of(world());  // steps the live animations from now
}

void Animation::OnEnable() {
    if (playAutomatically && clip) {
        EnsureStates();
        if (AnimationState* s = State(clip->Name())) {
            s->play_.SetTime(0);
            Play(s->name_);
        }
    }
}

AnimationState* Animation::State(const std::string& name) {
    EnsureStates();
    for (auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::DefaultState() { return clip ? State(clip->Name()) : nullptr; }

AnimationClipPtr Animation::GetClip(const std::string& name) {
    AnimationState* s = State(name);
    return s ? s->play_.clip : nullptr;
}

void Animation::AddClip(AnimationClipPtr c, const std::string& name) {
    if (!c) return;
    std::string key = name.empty() ? c->Name() : name;
    // State builds the listed clips first, so a name from the clips list gets its clip replaced
    // here, not a second state.
    if (AnimationState* s = State(key)) {
        s->play_.SetClip(std::move(c));
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name_ = key;
    s->play_.SetClip(std::move(c));
    states_.push_back(std::move(s));
}

int Animation::ClipCount() {
    EnsureStates();
    return static_cast<int>(states_.size());
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on " + gameObject()->DebugName() + ": no default clip to play");
        return false;
    }
    return Play(clip->Name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = State(name);
    if (!target) {
        Log::Warning("Animation on " + gameObject()->DebugName() + ": no clip named '" + name + "'");
        return false;
    }
    for (auto& s : states_) {
        // The target is left out, so its own time and speed stay as set.
        if (s.get() != target && s->play_.playing) s->play_.Stop();
    }
    target->play_.Start(Time::FrameCount());
    return true;
}

bool Animation::Play(const std::string& name, float time, float speed) {
    AnimationState* s = State(name);
    if (!s) return Play(name);  // warns
    s->SetSpeed(speed);
    s->SetTime(time);
    return Play(name);
}

void Animation::Stop() {
    for (auto& s : states_) s->play_.Stop();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = State(name)) s->play_.Stop();
}

bool Animation::IsPlaying() const {
    for (const auto& s : states_) {
        if (s->play_.playing) return true;
    }
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    // Reads only the states built so far, as a const method can't call EnsureStates; a listed clip
    // without a state yet gives false.
    for (const auto& s : states_) {
        if (s->name_ == name) return s->play_.playing;
    }
    return false;
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (s->play_.playing) s->play_.Sample(*gameObject());
    }
}

bool Animation::Dispatch(const AnimationEvent& e, const AnimationState& s) {
    // A receiver may destroy this component, so self is tested before IsActiveAndEnabled is called
    // on it.
    Ref<Animation> self(this);
    int received = gameObject()->SendMessage(e.function, e.arg);
    if (received == 0) {
        Log::Warning("Animation event '" + e.function + "' of clip '" + s.name_ + "' on " + gameObject()->DebugName() +
                     ": no component has that operation");
    }
    return self && IsActiveAndEnabled();
}

void Animation::Advance(float dt, int frame) {
    // An event's receiver may add states and so move the vector's storage. The loop goes by index
    // for that reason, and s stays valid because each state is its own allocation.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = states_[i].get();
        if (!s->play_.playing) continue;
        auto result =
            s->play_.Advance(dt, frame, *gameObject(), [this, s](const AnimationEvent& e) { return Dispatch(e, *s); });
        if (result == ClipPlayback::Result::Interrupted && !IsActiveAndEnabled()) return;
    }
}

}  // namespace engine
