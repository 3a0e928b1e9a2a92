/*
 * Gives a component access to its owning object and world, and passes changes of its enabled flag
 * on to the world's lifecycle.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

World& Component::world() const { return object_->world(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so an inactive or not yet awoken component keeps the setting
    // without an event.
    if (!object_ || !object_->ActiveInHierarchy() || !awoken_ || destroyPending_) return;
    object_->world().lifecycle_.EnabledChanged(*this);
}

std::string Component::DebugName() const {
    return std::string(TypeName()) + " on '" + (object_ ? object_->PathName() : std::string("?")) + "'";
}

}  // namespace engine
