#pragma once
// The world's tween service: holds every live tween and advances it once a frame
// in FramePhase::Tweens (after Update and the sequences), by scaled frame time or,
// for real-time tweens, by unscaled frame time. Killed tweens are dropped at the
// end of that step. Tweens made while it runs (in completion callbacks) start
// counting in the next frame.
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace engine {

class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    ~TweenSystem() override;
    static TweenSystem& Of(World& world) { return world.GetSystem<TweenSystem>(); }

    // Takes a new tween: playing unless paused later, counting from the next frame.
    Tween Add(std::shared_ptr<detail::TweenCore> core, float duration);

    // Kills every tween (without calling back); with a target, only its tweens.
    // These return how many tweens they touched.
    int KillAll();
    int Kill(const Object* target);
    // The target's tweens: back to their start values and paused / paused / at their end.
    int Rewind(const Object* target);
    int Pause(const Object* target);
    int Complete(const Object* target);
    // The target has a tween that is playing.
    bool IsTweening(const Object* target) const;
    // Tweens not yet killed.
    size_t ActiveCount() const;

    void OnPhase(FramePhase phase) override;
    World& GetWorld() { return world_; }

private:
    template <class F>
    int ForTarget(const Object* target, F&& f);
    void Step(float scaledDelta, float unscaledDelta, int frame);
    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool stepping_ = false;
};

}  // namespace engine
