/*
 * Drives the effect factor from a clock that wraps after duration plus hold.
 */
#include "WipeCycle.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/ui/TransitionEffect.h"

namespace showcase {

using namespace engine;

void WipeCycle::Update() {
    auto* fx = gameObject()->GetComponent<TransitionEffect>();
    if (!fx || duration <= 0) return;
    t_ = std::fmod(t_ + Time::DeltaTime(), duration + hold);
    // With duration 2 and hold 1, a clock of 1 gives 0.5 and 2.5 is capped at 1, which makes the
    // hold.
    fx->SetEffectFactor(std::min(1.0f, t_ / duration));
}

BRINDLE_REGISTER(WipeCycle)

}  // namespace showcase
