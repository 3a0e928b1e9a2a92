/*
 * Steps the world's animation components in one frame phase: animations first, then animators,
 * then particle systems. They all get the same frame number, while the time step is picked per
 * component.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/EnabledComponents.h"
#include "platform/loop/Time.h"

namespace engine {
namespace {

bool RealTime(const Animation& a) { return a.unscaledTime; }
bool RealTime(const Animator& a) { return a.unscaledTime; }
bool RealTime(const ParticleSystem& p) { return p.useUnscaledTime; }

template <class T>
void StepAll(World& world, int frame) {
    // A copy: a handler may enable or disable others (new ones wait for the next frame).
    std::vector<T*> list = EnabledComponents<T>::Of(world);
    for (T* c : list) {
        // A component handled earlier in this loop may have switched this one off after the list
        // was copied.
        if (!c->IsLive()) continue;
        float dt = RealTime(*c) ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        World::Guard(c, "animation", [&] { c->Advance(dt, frame); });
    }
}

}  // namespace

void AnimationSystem::OnPhase(FramePhase phase) {
    // Other phases are ignored, so nothing advances twice in a frame.
    if (phase != FramePhase::Tweens) return;
    const int frame = Time::FrameCount();
    StepAll<Animation>(world_, frame);
    StepAll<Animator>(world_, frame);
    StepAll<ParticleSystem>(world_, frame);
}

}  // namespace engine
