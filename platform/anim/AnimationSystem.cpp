#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/loop/Time.h"

namespace engine {
namespace {

bool RealTime(const Animation& a) { return a.unscaledTime; }
bool RealTime(const Animator& a) { return a.unscaledTime; }
bool RealTime(const ParticleSystem& p) { return p.useUnscaledTime; }

template <class T>
void StepAll(std::vector<Ref<T>>& list, int frame) {
    // By index: a handler may add components (they wait for the next frame's list).
    const size_t n = list.size();
    bool dead = false;
    for (size_t i = 0; i < n; ++i) {
        T* c = list[i].Get();
        if (!c) {
            dead = true;
            continue;
        }
        if (!c->IsActiveAndEnabled() || c->gameObject()->IsPrototype()) continue;
        float dt = RealTime(*c) ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        World::Guard(c, "animation", [&] { c->Advance(dt, frame); });
    }
    if (dead) std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void AnimationSystem::Add(Animation* a) { animations_.emplace_back(a); }
void AnimationSystem::Add(Animator* a) { animators_.emplace_back(a); }
void AnimationSystem::Add(ParticleSystem* p) { particles_.emplace_back(p); }

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const int frame = Time::FrameCount();
    StepAll(animations_, frame);
    StepAll(animators_, frame);
    StepAll(particles_, frame);
}

}  // namespace engine
