#pragma once
// Scene objects: a name, a tag, an active flag, one transform and an ordered
// list of components. The world owns objects; objects own their components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class World;

class SceneObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~SceneObject() override;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }
    World& world() const { return *world_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Destroy was called; the object goes at the end of the frame.
    bool DestroyPending() const { return destroyPending_; }
    // A template's prototype: never updated, drawn or found.
    bool IsPrototype() const { return sceneId_ < 0; }
    int SceneId() const { return sceneId_; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component created by type name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->DestroyPending()) continue;
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->DestroyPending()) continue;
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        }
        return out;
    }
    Component* GetComponent(std::string_view typeName) const;
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the by-name operation on every component that has it. Returns how
    // many components received it; logs an argument that does not fit.
    int SendMessage(std::string_view operation, const Arg& arg = {});

    std::string DebugName() const override;
    std::string PathName() const;  // "Root/Child/Name"

    // Walks this object and its descendants, parents first, siblings in order;
    // the visitor returns false to stop. Inactive subtrees only with includeInactive.
    template <class F>
    bool VisitTree(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!f(*this)) return false;
        for (Transform* child : transform_->Children()) {
            if (!child->gameObject()->VisitTree(includeInactive, f)) return false;
        }
        return true;
    }

private:
    friend class World;
    friend class ObjectRegistry;
    friend class ObjectLifecycle;
    friend class SceneManager;
    friend class SceneLoader;
    friend class Component;
    friend class Transform;
    SceneObject(World& world, std::string name, bool rect);
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool wasActivated_ = false;  // has been active once (components awoken)
    int sceneId_ = 0;
    size_t worldIndex_ = 0;  // place in the object registry
};

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
