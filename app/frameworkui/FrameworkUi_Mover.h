#pragma once
// The framework UI scene: a world object gliding back and forth between two points.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace frameworkui {

class FrameworkUi_Mover : public engine::Component {
    BRINDLE_COMPONENT(FrameworkUi_Mover, engine::Component)
public:
    engine::Vector3 from;
    engine::Vector3 to;
    float period = 2;  // seconds for a way there and back

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("period", period);
    }

private:
    float time_ = 0;
};

}  // namespace frameworkui
