/*
 * Keeps tween cores in one list that Add appends to, Step advances in that order, and the calls by
 * target search. A killed core is only marked at first; its entry leaves the list at the end of
 * Step, or at once when KillAll runs outside a step. Completion callbacks can reach back into the
 * list while it is being walked.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/loop/Time.h"

namespace engine {

// Handles share the cores and may outlive the system, so the cores are marked killed here for
// those handles to see.
TweenSystem::~TweenSystem() { KillAll(); }

Tween TweenSystem::Add(std::shared_ptr<detail::TweenCore> core, float duration) {
    // Zero, negative and NaN durations all become 0, since the comparison is false for each.
    core->duration = duration > 0 ? duration : 0;
    core->holdFrame = Time::FrameCount();
    // The list takes its copy before the move below empties the pointer.
    tweens_.push_back(core);
    return Tween(std::move(core));
}

int TweenSystem::KillAll() {
    int n = 0;
    for (auto& t : tweens_) {
        if (!t->killed) {
            t->Kill(false);
            ++n;
        }
    }
    // During a step the entries must stay, since Step is indexing them; it drops them itself
    // afterwards.
    if (!stepping_) tweens_.clear();
    return n;
}

template <class F>
int TweenSystem::ForTarget(const Object* target, F&& f) {
    // A tween without a target also reads null, so a null argument would otherwise match it.
    if (!target) return 0;
    int n = 0;
    // By index: completing a tween may start others.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the core alive if its callback calls KillAll, which may clear the list.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!t->killed && t->target.Get() == target) {
            f(*t);
            ++n;
        }
    }
    return n;
}

int TweenSystem::Kill(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) { t.Kill(false); });
}

int TweenSystem::Rewind(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) { t.Rewind(); });
}

int TweenSystem::Pause(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) { t.Pause(); });
}

int TweenSystem::Complete(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) { t.Complete(); });
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->killed && t->playing && t->target.Get() == target; });
}

size_t TweenSystem::ActiveCount() const {
    // A tween whose target is destroyed is left out even before a step has killed it.
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->TargetLost(); }));
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tweens) Step(Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::FrameCount());
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta, int frame) {
    stepping_ = true;
    // By index: completion callbacks may add tweens (they wait for the next frame).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A callback may make the vector reallocate, but the core stays put on the heap and its
        // entry is not removed during the loop.
        detail::TweenCore* t = tweens_[i].get();
        if (t->killed) continue;
        t->Advance(t->realTime ? unscaledDelta : scaledDelta, frame);
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

}  // namespace engine
