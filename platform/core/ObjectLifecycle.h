#pragma once
// The lifecycle of the world's objects: Awake, OnEnable and Start as objects
// become active, the per-frame behaviour hooks, OnDisable as they leave the
// active hierarchy, and destroys at the end of the frame with OnDestroy.
//
// While a file or a copy is being built (a BuildScope is alive) added components
// wait: the builder activates the finished tree at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class World;
class SceneObject;
class Component;

class ObjectLifecycle {
public:
    explicit ObjectLifecycle(World& world) : world_(world) {}
    ObjectLifecycle(const ObjectLifecycle&) = delete;
    ObjectLifecycle& operator=(const ObjectLifecycle&) = delete;

    // Holds the lifecycle of added components while alive; gives back the state
    // it found when it goes, an exception escaping the build included.
    class BuildScope {
    public:
        explicit BuildScope(ObjectLifecycle& lifecycle) : lifecycle_(lifecycle), outer_(lifecycle.building_) {
            lifecycle.building_ = true;
        }
        ~BuildScope() { lifecycle_.building_ = outer_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        // Inside another build: the outer builder runs the lifecycle.
        bool Nested() const { return outer_; }

    private:
        ObjectLifecycle& lifecycle_;
        bool outer_;
    };

    void ComponentAdded(Component& c);
    // The component's enabled flag changed on an active object: OnEnable or OnDisable.
    void EnabledChanged(Component& c);
    // Marks the subtree active, then Awake and OnEnable, parents first.
    void ActivateTree(SceneObject& root);
    // The same for the roots of a loaded scene: every flag is set before the first Awake.
    void ActivateTrees(const std::vector<SceneObject*>& roots);
    // Marks the subtree inactive, then tells the services and calls OnDisable.
    void Deactivate(SceneObject& root);

    void RunPendingStarts();
    // One hook (Update, FixedUpdate, LateUpdate) on every started, enabled
    // component of an active object; components added meanwhile wait a frame.
    // Calls `hook` (the FrameHookSet bit `bit`) on every live component whose type overrides it.
    void RunBehaviours(void (Component::*hook)(), const char* hookName, uint8_t bit);

    // Queued for the end of the frame: a scene object (with its children) or a component.
    void Destroy(Object* target);
    void ProcessDestroys();
    // OnDisable and OnDestroy for the tree, then it goes.
    void DestroyNow(SceneObject& root);
    // A tree that a builder gave up on goes without callbacks.
    void Discard(SceneObject& root);
    void CompactLists();
    // The world is going: every live component hears OnDisable and OnDestroy.
    void Quit();

private:
    // The components taking part in the frame, by creation order; a component
    // that leaves keeps its place empty until the end of the frame, one that
    // joins while the list is walked waits for the walk to end.
    struct Behaviour {
        uint64_t id;
        Component* component;
        uint8_t hooks;  // the frame hooks its type overrides
    };
    void Join(Component& c);
    void Leave(Component& c);
    void Insert(Component& c);
    void MarkLive(Component& c);
    void CallAwakeEnable(Component& c);
    void CallDisable(Component& c);
    void QueueStart(Component& c);
    void DestroyComponentNow(Component& c);
    void Erase(SceneObject& o);

    World& world_;
    std::vector<Behaviour> behaviours_;
    std::vector<Component*> joining_;
    int walking_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    bool building_ = false;
    bool compactNeeded_ = false;
};

}  // namespace engine
