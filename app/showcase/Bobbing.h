#pragma once
// Showcase: a tween that moves its object up by `height` and back, forever.
#include "platform/core/SceneObject.h"

namespace showcase {

class Bobbing : public engine::Component {
    BRINDLE_COMPONENT(Bobbing, engine::Component)
public:
    float height = 30;
    float period = 1.2f;

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("height", height);
        v.Field("period", period);
    }

private:
    void Leg(bool up);
    engine::Vector3 base_;
};

}  // namespace showcase
