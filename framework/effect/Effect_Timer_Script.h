/*
 * Adds a timed ending to the pooled effect by overriding its init, activation-done and
 * deactivation hooks and keeping a sequence handle beside the duration.
 */
#pragma once
// An effect that ends baseTime seconds (game time) after each activation.
#include "framework/effect/Effect_Script.h"

namespace Brindle::Effect {

class Effect_Timer_Script : public Effect_Script {
    BRINDLE_COMPONENT(Effect_Timer_Script, Effect_Script)
public:
    float baseTime = 1;

    EffectActivateType GetEffectActivateType() const override { return EffectActivateType::Timer; }
    // Stores the duration without touching timerCor_, so this call by itself starts no timer.
    void SetData_Func(float _time) { baseTime = _time; }
    void Deactivate_Func(bool _isInit, bool _isOutList) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("baseTime", baseTime);
    }

protected:
    void Init_Func() override;
    void ActivateDone_Func() override;

private:
    engine::Sequence Timer_Cor();
    engine::SequenceHandle timerCor_;
};

}  // namespace Brindle::Effect
