/*
 * Makes, lends and takes back the copies of one template. Objects leave at the front of poolQueue
 * and return at its back, while poolerToIdDic keeps, under the component's address, its id and
 * whether it waits. Queue and flag must change together, since the flag is what stops a second
 * return. An object can be destroyed while it waits, so references are tested before use.
 */
#include "framework/pooling/PoolingContainer.h"

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace Brindle::PoolingSystem {

PoolingContainerBase::PoolingContainerBase(engine::Transform* _groupTrf, engine::SceneObject* _basePoolerObj,
                                           int _loadCount, bool _isSetParent, FindPooler _findPooler)
    : groupTrf(_groupTrf),
      basePoolerObj(_basePoolerObj),
      isSetParent(_isSetParent),
      findPooler(std::move(_findPooler)) {
    // A copy that fails is not tried again, so the queue may start shorter than _loadCount.
    for (int i = 0; i < _loadCount; ++i) {
        if (engine::Component* c = Create()) {
            poolerToIdDic[c].queued = true;
            poolQueue.emplace_back(c);
        }
    }
}

PoolingContainerBase::~PoolingContainerBase() { Dispose(); }

engine::Component* PoolingContainerBase::Create() {
    engine::SceneObject* base = basePoolerObj.Get();
    if (!base) {
        engine::Log::Error(std::string(CreateError) + "(the template is gone)");
        return nullptr;
    }
    engine::SceneObject* copy = base->world().Instantiate(*base);
    // The id is used up before the component is looked for. If the first copy has none, loadCount
    // is already 1 and the next object gets id 1.
    const int id = loadCount;
    loadCount += 1;
    engine::Component* pooler = findPooler(*copy);
    if (!pooler) {
        engine::Log::Error(std::string(CreateError) + copy->DebugName());
        copy->world().Destroy(copy);
        return nullptr;
    }
    auto [it, fresh] = poolerToIdDic.try_emplace(pooler);
    if (!fresh && !it->second.component) it->second = Entry{};  // a dead object's address came back
    if (!it->second.component) {
        it->second.component = pooler;
        it->second.id = id;
    }
    // A component that is not an IPooler is still pooled, just without this call.
    if (auto* p = dynamic_cast<IPooler*>(pooler)) p->InitializedByPoolingSystem();
    return pooler;
}

engine::Component* PoolingContainerBase::SpawnComponent() {
    if (isDisposed) return nullptr;
    // Dead references are dropped until a live one turns up; a new object is made only once the
    // queue is empty.
    while (!poolQueue.empty()) {
        engine::Ref<engine::Component> next = std::move(poolQueue.front());
        poolQueue.pop_front();
        if (engine::Component* c = next.Get()) {
            poolerToIdDic[c].queued = false;
            return c;
        }
        // Destroyed while it waited (by its owner or a scene unload): forget it.
        std::erase_if(poolerToIdDic, [](const auto& kv) { return !kv.second.component; });
    }
    return Create();
}

void PoolingContainerBase::Despawn(engine::Component* component) { Despawn(component, isSetParent); }

void PoolingContainerBase::Despawn(engine::Component* component, bool isSetParentTrf) {
    if (isDisposed || !component || !component->IsAlive()) return;
    auto it = poolerToIdDic.find(component);
    // Queued twice, one object would be handed to two callers.
    if (it != poolerToIdDic.end() && it->second.component && it->second.queued) {
        engine::Log::Warning(std::string(DoubleDespawnWarning) + component->DebugName());
        return;
    }
    if (it == poolerToIdDic.end() || !it->second.component) {
        // Not made here: kept all the same, as the caller asked, but without an id.
        Entry& e = poolerToIdDic[component];
        // With id -1, TryGetPoolerID_Func answers false for this object, and loadCount does not
        // count it.
        e = Entry{component, -1, false};
        it = poolerToIdDic.find(component);
    }
    it->second.queued = true;
    poolQueue.emplace_back(component);
    if (isSetParentTrf) {
        if (engine::Transform* group = groupTrf.Get()) component->transform()->SetParent(group, true);
    }
}

bool PoolingContainerBase::TryGetPoolerID_Func(const engine::Component* component, int& id) const {
    auto it = poolerToIdDic.find(component);
    if (it == poolerToIdDic.end() || !it->second.component || it->second.id < 0) {
        id = -1;
        return false;
    }
    id = it->second.id;
    return true;
}

void PoolingContainerBase::Dispose() {
    if (isDisposed) return;
    // Set before the first Destroy, so a Despawn reached from there returns at once instead of
    // growing the queue under this loop.
    isDisposed = true;
    for (auto& ref : poolQueue) {
        if (engine::Component* c = ref.Get()) {
            engine::SceneObject* o = c->gameObject();
            if (!o->DestroyPending()) o->world().Destroy(o);
        }
    }
    poolQueue.clear();
    poolerToIdDic.clear();
    groupTrf.Reset();
    basePoolerObj.Reset();
}

}  // namespace Brindle::PoolingSystem
