#pragma once
// Engine services that live beside the objects of a world (sequences, tweens,
// physics, input, rendering) and are called at their place in the frame.

namespace engine {

class SceneObject;
class Component;

enum class FramePhase {
    Input,             // before anything else in the frame
    PhysicsStep,       // in each fixed step, after FixedUpdate
    AfterPhysicsStep,  // in each fixed step, after the physics step and its reports
    AfterUpdate,       // after every Update
    Tweens,            // after the AfterUpdate work
    AfterLateUpdate,   // after every LateUpdate
    Render,
    EndOfFrame,  // before destroys and scene loads
};

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnPhase(FramePhase) {}
    // The object left the active hierarchy (itself or an ancestor was deactivated,
    // or it is about to be destroyed while active).
    virtual void OnObjectDeactivated(SceneObject&) {}
    // The component takes part in the frame from now (just before its OnEnable)...
    virtual void OnComponentEnabled(Component&) {}
    // ...and no longer (just before its OnDisable: disabled, its object left the
    // active hierarchy, or it is being destroyed).
    virtual void OnComponentDisabled(Component&) {}
    // The component is about to go (its object is destroyed, or it was destroyed).
    virtual void OnComponentDestroyed(Component&) {}
    // The active scene is about to be unloaded for another.
    virtual void OnSceneUnloading() {}
};

}  // namespace engine
