#pragma once
// Showcase: an animation event "Burst_Func(count)" emits that many particles
// from the object's particle system.
#include "platform/core/SceneObject.h"

namespace showcase {

class BurstOnEvent : public engine::Component {
    BRINDLE_COMPONENT(BurstOnEvent, engine::Component)
public:
    int bursts = 0;

    void Burst_Func(int count);

    template <class V>
    void Reflect(V& v) {
        v.Method("Burst_Func", &BurstOnEvent::Burst_Func);
    }
};

}  // namespace showcase
