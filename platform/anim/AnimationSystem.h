#pragma once
// The world's animation service: advances every animation, animator and particle
// system once a frame in FramePhase::Tweens (after Update and the sequences,
// before LateUpdate), by scaled frame time unless the component asks for real
// time. Components of inactive objects, disabled components and template
// prototypes are skipped.
#include <vector>

#include "platform/core/World.h"

namespace engine {

class Animation;
class Animator;
class ParticleSystem;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World&) {}
    static AnimationSystem& Of(World& world) { return world.GetSystem<AnimationSystem>(); }

    void Add(Animation* a);
    void Add(Animator* a);
    void Add(ParticleSystem* p);

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
