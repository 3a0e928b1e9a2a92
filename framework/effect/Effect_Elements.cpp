/*
 * Implements the playable parts of an effect, driven by a clip animation, a state machine or a
 * particle system. The owning effect calls Init_Func with a callback, then Activate_Func and
 * Deactivate_Func for each play; the end of a play comes back through PlayDone_Func, from a clip
 * event or from the particle system's stop. Player references may be unset, in which case the
 * element still shows and hides but plays nothing.
 */
#include "framework/effect/Effect_Element_Animation_Script.h"
#include "framework/effect/Effect_Element_Animator_Script.h"
#include "framework/effect/Effect_Element_ParticleSystem_Script.h"
#include "platform/core/SceneObject.h"

namespace Brindle::Effect {

// --- played by clips over sprite renderers

Effect_Element_Clip_Script::~Effect_Element_Clip_Script() = default;

// The order arrives with the element's sortingLayerOffset already added by
// Effect_Script::SetSortingOrder_Func; all renderers get the same value.
void Effect_Element_Clip_Script::SetSortingOrderElem_Func(int _layer) {
    for (auto& r : spriteRendererArr) {
        if (r) r->SetSortingOrder(_layer);
    }
}

void Effect_Element_Clip_Script::CallEditor_Catching_Func() {
    // A list filled by hand is kept as it is, even if it names just some of the renderers.
    if (!spriteRendererArr.empty()) return;
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        spriteRendererArr.emplace_back(r);
    }
}

// --- clip animation

void Effect_Element_Animation_Script::Activate_Func() {
    Effect_Element_Script::Activate_Func();
    if (engine::Animation* a = anim.Get()) a->Play();
}

void Effect_Element_Animation_Script::Deactivate_Func() {
    Effect_Element_Script::Deactivate_Func();
    if (engine::Animation* a = anim.Get()) a->Stop();
}

// --- state-machine animation

void Effect_Element_Animator_Script::Init_Func(PlayDoneDel _playDoneDel) {
    Effect_Element_Script::Init_Func(std::move(_playDoneDel));
    // Effect_Script::Init_Func deactivates its elements right after initializing them, which
    // disables the animator again until activation.
    if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
}

void Effect_Element_Animator_Script::Activate_Func() {
    Effect_Element_Script::Activate_Func();
    if (engine::Animator* a = anim.Get()) {
        // Needed on each play, because Deactivate_Func leaves the animator disabled.
        a->SetEnabled(true);
        a->Replay(0);
    }
}

void Effect_Element_Animator_Script::Deactivate_Func() {
    Effect_Element_Script::Deactivate_Func();
    if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
}

// --- particles

void Effect_Element_ParticleSystem_Script::CallEditor_Catching_Func() {
    if (!ps) ps = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!psRenderer) psRenderer = ps;
}

void Effect_Element_ParticleSystem_Script::Init_Func(PlayDoneDel _playDoneDel) {
    Effect_Element_Script::Init_Func(std::move(_playDoneDel));
    if (engine::ParticleSystem* p = ps.Get()) {
        // The callback may be called after the element is destroyed, so it holds a reference it
        // can test and not a bare this.
        engine::Ref<Effect_Element_ParticleSystem_Script> self = this;
        p->SetStoppedCallback([self] {
            // A stop reported after the element was hidden is not a finished play.
            if (self && self->gameObject()->ActiveInHierarchy()) self->PlayDone_Func();
        });
    }
}

void Effect_Element_ParticleSystem_Script::Activate_Func() {
    Effect_Element_Script::Activate_Func();
    if (engine::ParticleSystem* p = ps.Get()) p->Play();
}

void Effect_Element_ParticleSystem_Script::Deactivate_Func() {
    if (engine::ParticleSystem* p = ps.Get()) p->Stop(true);
    Effect_Element_Script::Deactivate_Func();
}

void Effect_Element_ParticleSystem_Script::SetSortingOrderElem_Func(int _layer) {
    if (engine::ParticleSystem* r = psRenderer.Get()) r->sortingOrder = _layer;
}

// The clip base is abstract through its pure virtual destructor, so just the concrete elements are
// registered.
BRINDLE_REGISTER(Effect_Element_Animation_Script)
BRINDLE_REGISTER(Effect_Element_Animator_Script)
BRINDLE_REGISTER(Effect_Element_ParticleSystem_Script)

}  // namespace Brindle::Effect
