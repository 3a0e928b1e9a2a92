/*
 * Implements an object's active state, its component list, by-name messages and its path text.
 * Activity changes go from SetActive through UpdateActiveInHierarchy to the world's lifecycle, and
 * new components reach the same lifecycle through Attach.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace engine {

// The rect flag is unused here and transform_ starts null. The transform must be set before
// SetActive or VisitTree, which dereference it.
SceneObject::SceneObject(World& world, std::string name_, bool) : name(std::move(name_)), world_(&world) {}

SceneObject::~SceneObject() {
    // Components go before the object reads dead, transform last.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) it->reset();
    components_.clear();
    MarkDead();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->Parent();
    // A root has no parent to ask, so it counts as having an active one unless it is a prototype.
    bool parentActive = parent ? parent->gameObject()->ActiveInHierarchy() : !IsPrototype();
    UpdateActiveInHierarchy(parentActive);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive && !IsPrototype();
    // Under an inactive parent, switching activeSelf_ changes nothing in effect, so the lifecycle
    // is not called.
    if (now == activeInHierarchy_) return;
    if (now) {
        world_->lifecycle_.ActivateTree(*this);
    } else {
        world_->lifecycle_.Deactivate(*this);
    }
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    if (!TypeRegistry::IsComponent(typeName)) return nullptr;
    auto r = TypeRegistry::Create(typeName);
    auto* c = dynamic_cast<Component*>(r.get());
    if (!c) return nullptr;
    // Ownership is released only once the cast has succeeded; on a failed cast r still owns the
    // object and frees it.
    r.release();
    Attach(std::unique_ptr<Component>(c));
    return c;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_) {
        if (!c->DestroyPending() && c->IsA(typeName)) return c.get();
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before ComponentAdded so that the lifecycle can reach the object from the
    // component.
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->lifecycle_.ComponentAdded(*raw);
}

int SceneObject::SendMessage(std::string_view operation, const Arg& arg) {
    int received = 0;
    std::vector<Component*> targets;
    // Works on a copy because a handler may add components, which can reallocate components_.
    // Those added during the call do not get the message.
    for (auto& c : components_) targets.push_back(c.get());
    for (Component* c : targets) {
        const MethodTable::Entry* e = c->Methods().Find(operation);
        if (!e) continue;
        if (!e->accepts(arg)) {
            Log::Error("SendMessage: " + std::string(operation) + " of " + c->DebugName() + " takes " + e->argKind +
                       ", got " + ArgText(arg));
            continue;
        }
        ++received;
        World::Guard(c, std::string(operation).c_str(), [&] { e->call(c, arg); });
    }
    return received;
}

std::string SceneObject::DebugName() const { return "'" + PathName() + "'"; }

std::string SceneObject::PathName() const {
    std::string path = name;
    // Builds the path from the right: "Button", "Panel/Button", "Canvas/Panel/Button". Without a
    // transform it is just the name.
    for (Transform* t = transform_ ? transform_->Parent() : nullptr; t; t = t->Parent()) {
        path = t->gameObject()->name + "/" + path;
    }
    return path;
}

}  // namespace engine
