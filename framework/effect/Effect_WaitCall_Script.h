#pragma once
// An effect that ends only when a caller deactivates it.
#include "framework/effect/Effect_Script.h"

namespace Brindle::Effect {

class Effect_WaitCall_Script : public Effect_Script {
    BRINDLE_COMPONENT(Effect_WaitCall_Script, Effect_Script)
public:
    EffectActivateType GetEffectActivateType() const override { return EffectActivateType::WaitCall; }
};

}  // namespace Brindle::Effect
