#pragma once
// A component that only holds scene references for another class, so that the
// class using them can be replaced without rewiring the scene.
#include <string>

#include "platform/core/SceneObject.h"

namespace Brindle {

class PropertyAdapter : public engine::Component {
    BRINDLE_COMPONENT(PropertyAdapter, engine::Component)
public:
    // The name of the class the references serve.
    virtual std::string GetLibraryClassType() const = 0;
};

}  // namespace Brindle
