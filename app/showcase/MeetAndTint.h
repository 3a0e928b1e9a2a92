#pragma once
// Showcase: moves its body at a set velocity; when its trigger meets another,
// it stops and takes its touch colour.
#include "platform/core/SceneObject.h"

namespace showcase {

class MeetAndTint : public engine::Component {
    BRINDLE_COMPONENT(MeetAndTint, engine::Component)
public:
    engine::Vector2 velocity;
    engine::Color touchColor{1, 0.2f, 0.8f, 1};
    bool met = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("velocity", velocity);
        v.Field("touchColor", touchColor);
    }
};

}  // namespace showcase
