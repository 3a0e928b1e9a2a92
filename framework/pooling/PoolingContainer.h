#pragma once
// One pool: copies of a template, handed out oldest-returned first. The pool
// neither shows nor hides its objects; the caller hides one before returning it.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "framework/pooling/IPooler.h"
#include "platform/core/SceneObject.h"

namespace Brindle::PoolingSystem {

class PoolingContainerBase {
public:
    static constexpr const char* DoubleDespawnWarning =
        "이미 저장되어 있는 Item을 ObjectPooling에 저장하려고 합니다. : ";
    static constexpr const char* CreateError = "풀링) 다음 컴포넌트를 생성하지 못했습니다. : ";

    // Finds the pooled component on a fresh copy; null when the copy has none.
    using FindPooler = std::function<engine::Component*(engine::SceneObject&)>;

    // Stores the fields, then creates `loadCount` objects and queues them.
    PoolingContainerBase(engine::Transform* groupTrf, engine::SceneObject* basePoolerObj, int loadCount,
                         bool isSetParent, FindPooler findPooler);
    virtual ~PoolingContainerBase();
    PoolingContainerBase(const PoolingContainerBase&) = delete;
    PoolingContainerBase& operator=(const PoolingContainerBase&) = delete;

    bool HasObject() const { return !poolQueue.empty(); }
    int LoadPoolerNum() const { return static_cast<int>(poolQueue.size()); }
    int TotalLoadPoolerNum() const { return loadCount; }
    bool IsDisposed() const { return isDisposed; }
    bool IsSetParent() const { return isSetParent; }
    engine::Transform* GroupTrf() const { return groupTrf.Get(); }

    // The oldest returned object, or a new one when none waits; null when the
    // template is gone or has no pooled component.
    engine::Component* SpawnComponent();
    // Queues the object (re-parenting it under the group when isSetParentTrf,
    // default: the pool's setting). An object already queued is refused with a warning.
    void Despawn(engine::Component* component);
    void Despawn(engine::Component* component, bool isSetParentTrf);
    // The creation index of an object this pool made.
    bool TryGetPoolerID_Func(const engine::Component* component, int& id) const;
    // Once: destroys every queued object (objects that are out stay), then
    // drops every reference.
    void Dispose();

protected:
    struct Entry {
        engine::Ref<engine::Component> component;
        int id = 0;
        bool queued = false;
    };
    engine::Component* Create();

    engine::Ref<engine::Transform> groupTrf;
    engine::Ref<engine::SceneObject> basePoolerObj;
    std::deque<engine::Ref<engine::Component>> poolQueue;
    int loadCount = 0;
    bool isSetParent = true;
    bool isDisposed = false;
    // Creation index (and whether it waits in the queue) of every object made here.
    std::unordered_map<const engine::Component*, Entry> poolerToIdDic;
    FindPooler findPooler;
};

// A pool of objects that carry a PoolerComponent (a component implementing IPooler).
template <class PoolerComponent>
class PoolingContainer : public PoolingContainerBase {
public:
    PoolingContainer(engine::Transform* groupTrf, engine::SceneObject* basePoolerObj, int loadCount, bool isSetParent)
        : PoolingContainerBase(groupTrf, basePoolerObj, loadCount, isSetParent,
                               [](engine::SceneObject& o) -> engine::Component* {
                                   return dynamic_cast<engine::Component*>(o.GetComponent<PoolerComponent>());
                               }) {}

    PoolerComponent* Spawn() { return dynamic_cast<PoolerComponent*>(SpawnComponent()); }
};

}  // namespace Brindle::PoolingSystem
