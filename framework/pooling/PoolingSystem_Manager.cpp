/*
 * Builds the text-keyed pools from scene data and passes spawns, returns and queries on to the
 * container under the key. Init_Func at layer 0 has to run first, as it creates innerPoolManager.
 * Before that, spawning, returning and generating log an error, while destroying a pool and the
 * queries quietly answer false or -1. Spawning also resets the object's placement, which the
 * container leaves alone.
 */
#include "framework/pooling/PoolingSystem_Manager.h"

#include <typeinfo>

#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

namespace {
// The component of the template component's own class on a copy.
PoolingSystem::PoolingContainerBase::FindPooler SameClassAs(const engine::Component& templateComponent) {
    // The type_info lives as long as the program, so the lookup stays valid even after the
    // template component is destroyed.
    const std::type_info* type = &typeid(templateComponent);
    return [type](engine::SceneObject& o) -> engine::Component* {
        for (auto& c : o.Components()) {
            const engine::Component& component = *c;
            // The class must match exactly: a component of a derived class is passed over, and the
            // first match in component order wins.
            if (!component.DestroyPending() && typeid(component) == *type) return c.get();
        }
        return nullptr;
    };
}
}  // namespace

void PoolingSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    // On a repeated run the old pools go first, together with their queued objects. Objects that
    // are out survive, and if returned later under a key that exists again they are queued as
    // foreign ones with id -1.
    if (innerPoolManager) innerPoolManager->DestroyAllPool();
    innerPoolManager = std::make_unique<TextPoolingManager>(transform());

    // A toast template that was never set is skipped silently; only one that was set and has since
    // gone is reported.
    if (baseToastData.basePooler) {
        TryGeneratePool_Func(ToastElemKey, baseToastData);
    } else if (baseToastData.basePooler.WasSet()) {
        engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() +
                           "': baseToastData.basePooler is gone; no \"ToastElem\" pool");
    }
    for (size_t i = 0; i < effectDataArr.size(); ++i) {
        const auto& data = effectDataArr[i];
        // The key comes from the template itself, so without a template there is no key to
        // register under.
        if (!data.basePooler) {
            engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() + "': effectDataArr[" +
                               std::to_string(i) + "].basePooler is empty; skipped");
            continue;
        }
        const std::string key = data.GetKey();
        if (!TryGeneratePool_Func(key, data)) {
            engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() + "': effectDataArr[" +
                               std::to_string(i) + "] repeats the pool key '" + key + "'; the first pool is kept");
        }
    }
}

void PoolingSystem_Manager::OnDestroy() {
    // The manager object stays, only emptied, so later calls pass Ready and then find no pool.
    if (innerPoolManager) innerPoolManager->DestroyAllPool();
}

bool PoolingSystem_Manager::Ready(const char* _operation, std::string_view _key) const {
    if (innerPoolManager) return true;
    engine::Log::Error(std::string("PoolingSystem_Manager on '") + gameObject()->PathName() + "': " + _operation +
                       " before Init_Func (key '" + std::string(_key) + "')");
    return false;
}

engine::Component* PoolingSystem_Manager::Spawn_Func(std::string_view _key, engine::Transform* _parentTrf,
                                                     float _scale) {
    if (!Ready("Spawn_Func", _key)) return nullptr;
    // The map's transparent comparison finds a string_view directly, without building a
    // std::string.
    PoolingSystem::PoolingContainerBase* pool = innerPoolManager->Find(_key);
    if (!pool) {
        engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() + "': no pool under the key '" +
                           std::string(_key) + "' (Spawn_Func)");
        return nullptr;
    }
    engine::Component* c = pool->SpawnComponent();
    if (!c) return nullptr;
    engine::Transform* t = c->transform();
    // Without a parent, the object keeps the parent and position it had in the pool.
    if (_parentTrf) {
        t->SetParent(_parentTrf, false);
        t->SetLocalPosition({0, 0, 0});
    }
    // World rotation is set after the parent, so a turned parent does not tilt the object. The
    // scale is local: 1.5 under a parent scaled by 2 shows as 3.
    t->SetRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3{1, 1, 1} * _scale);
    return c;
}

void PoolingSystem_Manager::Despawn_Func(std::string_view _key, engine::Component* _component, bool _isSetParent) {
    if (!Ready("Despawn_Func", _key)) return;
    PoolingSystem::PoolingContainerBase* pool = innerPoolManager->Find(_key);
    if (!pool) {
        engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() + "': no pool under the key '" +
                           std::string(_key) + "' (Despawn_Func of " +
                           (_component ? _component->DebugName() : std::string("nothing")) + ")");
        return;
    }
    // The flag is always passed on, so it overrides the isSetParent the pool was made with.
    pool->Despawn(_component, _isSetParent);
}

bool PoolingSystem_Manager::TryGeneratePool_Func(std::string_view _key, engine::Component* _basePooler, int _preloadNum,
                                                 bool _isSetParent, engine::Transform* _groupTrf) {
    if (!Ready("TryGeneratePool_Func", _key)) return false;
    if (!_basePooler) {
        engine::Log::Error("PoolingSystem_Manager on '" + gameObject()->PathName() + "': the pool '" +
                           std::string(_key) + "' has no template");
        return false;
    }
    // False without a log line here means the key is already taken. With no _groupTrf, the manager
    // makes a group under this component's transform.
    return innerPoolManager->TryGeneratePool(std::string(_key), _basePooler->gameObject(), _preloadNum, _isSetParent,
                                             _groupTrf, SameClassAs(*_basePooler));
}

bool PoolingSystem_Manager::TryDestroyPool_Func(std::string_view _key) {
    return innerPoolManager && innerPoolManager->TryDestroyPool(std::string(_key));
}

bool PoolingSystem_Manager::TryGetPoolerID_Func(std::string_view _key, const engine::Component* _component,
                                                int& _id) const {
    // Set first, because without a pool the container, which would otherwise write the id, is not
    // reached.
    _id = -1;
    PoolingSystem::PoolingContainerBase* pool = innerPoolManager ? innerPoolManager->Find(_key) : nullptr;
    return pool && pool->TryGetPoolerID_Func(_component, _id);
}

bool PoolingSystem_Manager::IsGeneratedPool(std::string_view _key) const {
    return innerPoolManager && innerPoolManager->Find(_key) != nullptr;
}

int PoolingSystem_Manager::GetTotalLoadedPoolerNum_Func(std::string_view _key) const {
    PoolingSystem::PoolingContainerBase* pool = innerPoolManager ? innerPoolManager->Find(_key) : nullptr;
    // Counts the copies ever made, so it does not fall when objects are out: 5 preloaded and 7
    // spawned with none returned gives 7, while GetLoadNum_Func gives 0.
    return pool ? pool->TotalLoadPoolerNum() : -1;
}

int PoolingSystem_Manager::GetLoadNum_Func(std::string_view _key) const {
    PoolingSystem::PoolingContainerBase* pool = innerPoolManager ? innerPoolManager->Find(_key) : nullptr;
    // May include objects destroyed while waiting, since those leave the queue only when a spawn
    // reaches them.
    return pool ? pool->LoadPoolerNum() : -1;
}

}  // namespace Brindle::FrameWork
