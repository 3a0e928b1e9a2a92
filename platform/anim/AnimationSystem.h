#pragma once
// The world's animation service: advances every live animation, animator and
// particle system (enabled, on an active object) once a frame in
// FramePhase::Tweens (after Update and the sequences, before LateUpdate), by
// scaled frame time unless the component asks for real time.
#include "platform/core/World.h"

namespace engine {

class Animation;
class Animator;
class ParticleSystem;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}
    static AnimationSystem& Of(World& world) { return world.GetSystem<AnimationSystem>(); }

    void OnPhase(FramePhase phase) override;

private:
    World& world_;
};

}  // namespace engine
