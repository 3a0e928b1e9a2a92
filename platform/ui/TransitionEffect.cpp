#include "platform/ui/TransitionEffect.h"

#include <algorithm>

namespace engine {

void TransitionEffect::SetEffectFactor(float f) { effectFactor_ = std::clamp(f, 0.0f, 1.0f); }

float TransitionEffect::Coverage(float along) const {
    if (reverse) along = 1 - along;
    if (effectFactor_ <= 0) return 0;
    if (effectFactor_ >= 1) return 1;
    // The edge sweeps from before the start to past the end so that 0 and 1 are exact.
    float soft = std::max(softness, 1e-4f);
    float edge = effectFactor_ * (1 + soft);
    return std::clamp((edge - along) / soft, 0.0f, 1.0f);
}

BRINDLE_REGISTER(TransitionEffect)

}  // namespace engine
