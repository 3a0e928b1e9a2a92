#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle: Awake when the object first becomes active (at once when it is
// created active, before Instantiate or AddComponent returns), then OnEnable;
// Start before the component's first Update or FixedUpdate; OnDisable when the
// component is disabled or its object leaves the active hierarchy; OnDestroy at
// the end of the frame in which Destroy was called. A component of an inactive
// object, or a disabled one, gets no updates.
#include <string>

#include "platform/core/Reflection.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider2D;  // physics

class Component : public Reflectable {
public:
    Component() = default;
    ~Component() override;

    SceneObject* gameObject() const { return object_; }
    Transform* transform() const;
    World& world() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // OnEnable ran and OnDisable has not: the component takes part in the frame.
    bool IsLive() const { return enabledCalled_; }
    bool Started() const { return started_; }
    bool Awoken() const { return awoken_; }
    // Destroy was called; the component goes at the end of the frame.
    bool DestroyPending() const { return destroyPending_; }

    std::string DebugName() const override;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A trigger collider of this object began to overlap another one (called
    // after the physics step, on the components of both objects).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

    static bool InheritsName(std::string_view n) { return n == "Component"; }
    template <class V>
    void ReflectChain(V& v) {
        v.Field("enabled", enabled_);
    }

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectRegistry;
    friend class ObjectLifecycle;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
