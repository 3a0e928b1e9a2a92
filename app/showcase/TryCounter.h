#pragma once
// Adds a try to the user record and saves it at once, every frame: the load
// of the save kill test.
#include "platform/core/SceneObject.h"

namespace showcase {

class TryCounter : public engine::Component {
    BRINDLE_COMPONENT(TryCounter, engine::Component)
public:
    void Update() override;

    template <class V>
    void Reflect(V&) {}
};

}  // namespace showcase
