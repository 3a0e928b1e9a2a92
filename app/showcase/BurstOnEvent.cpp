/*
 * Counts each burst call, even when the object has no particle system to emit from.
 */
#include "BurstOnEvent.h"

#include "platform/anim/ParticleSystem.h"

namespace showcase {

using namespace engine;

void BurstOnEvent::Burst_Func(int count) {
    ++bursts;
    if (auto* ps = gameObject()->GetComponent<ParticleSystem>()) ps->Emit(count);
}

BRINDLE_REGISTER(BurstOnEvent)

}  // namespace showcase
