#pragma once
// Showcase: counts presses of a button and shows the count on a text.
#include "platform/core/SceneObject.h"

namespace engine {
class Text;
}

namespace showcase {

class PressCounter : public engine::Component {
    BRINDLE_COMPONENT(PressCounter, engine::Component)
public:
    engine::Ref<engine::Text> label;
    engine::Color pressedColor{1, 0.85f, 0.2f, 1};
    int presses = 0;

    void Press_Func(int amount);

    template <class V>
    void Reflect(V& v) {
        v.Field("label", label);
        v.Field("pressedColor", pressedColor);
        v.Method("Press_Func", &PressCounter::Press_Func);
    }
};

}  // namespace showcase
