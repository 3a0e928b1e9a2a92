#pragma once
// Showcase: runs the wipe of its object's transition effect from 0 to 1 over
// `duration`, holds it, and starts again.
#include "platform/core/SceneObject.h"

namespace showcase {

class WipeCycle : public engine::Component {
    BRINDLE_COMPONENT(WipeCycle, engine::Component)
public:
    float duration = 2;
    float hold = 1;

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("duration", duration);
        v.Field("hold", hold);
    }

private:
    float t_ = 0;
};

}  // namespace showcase
