#pragma once
// An effect that ends once every element has reported that it finished.
#include "framework/effect/Effect_Script.h"

namespace Brindle::Effect {

class Effect_OneShot_Script : public Effect_Script {
    BRINDLE_COMPONENT(Effect_OneShot_Script, Effect_Script)
public:
    EffectActivateType GetEffectActivateType() const override { return EffectActivateType::OneShot; }

protected:
    void ElementPlayDone_Func(Effect_Element_Script* _element) override;
};

}  // namespace Brindle::Effect
