#pragma once
// An element that plays a particle system; its stop says it has finished.
#include "framework/effect/Effect_Element_Script.h"
#include "platform/anim/ParticleSystem.h"

namespace Brindle::Effect {

class Effect_Element_ParticleSystem_Script : public Effect_Element_Script {
    BRINDLE_COMPONENT(Effect_Element_ParticleSystem_Script, Effect_Element_Script)
public:
    engine::Ref<engine::ParticleSystem> ps;
    // The particle system draws itself: its renderer is the same component.
    engine::Ref<engine::ParticleSystem> psRenderer;

    void Init_Func(PlayDoneDel _playDoneDel) override;
    void Activate_Func() override;
    void Deactivate_Func() override;
    void SetSortingOrderElem_Func(int _layer) override;
    void CallEditor_Catching_Func() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("ps", ps);
        v.Field("psRenderer", psRenderer);
    }
};

}  // namespace Brindle::Effect
