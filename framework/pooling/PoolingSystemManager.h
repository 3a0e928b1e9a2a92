#pragma once
// Pools by key: one container per key, each made from a template with a
// preload count. Pools grow without limit and never shrink on their own.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/pooling/PoolingContainer.h"
#include "platform/core/World.h"

namespace Brindle::PoolingSystem {

namespace detail {
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(std::string_view(key));
    } else {
        std::ostringstream s;
        s << key;
        return s.str();
    }
}
}  // namespace detail

template <class PoolingKey, class KeyCompare = std::less<>>
class PoolingSystemManager {
public:
    static constexpr const char* PrefixWord = "(PoolerGroup) ";

    // A pool as scene data: the template component, the preload count, whether
    // returned objects go back under the group, and the group (none: made).
    template <class PoolerType>
    struct BasePoolingData {
        engine::Ref<PoolerType> basePooler;
        int loadCount = 0;
        bool isSetParent = true;
        engine::Ref<engine::Transform> poolGroupTrf;

        template <class V>
        void Reflect(V& v) {
            v.Field("basePooler", basePooler);
            v.Field("loadCount", loadCount);
            v.Field("isSetParent", isSetParent);
            v.Field("poolGroupTrf", poolGroupTrf);
        }
    };

    explicit PoolingSystemManager(engine::Transform* mainPoolGroupTrf, KeyCompare keyComparer = KeyCompare())
        : mainPoolGroupTrf_(mainPoolGroupTrf), poolingContainerDic(std::move(keyComparer)) {}

    // False when the key already has a pool (the first one stays). Without a
    // group, makes one named PrefixWord + key under the main group.
    template <class PoolerComponent>
    bool TryGeneratePool(const PoolingKey& key, engine::SceneObject* basePoolerObj, int loadCount,
                         bool isSetParent = true, engine::Transform* groupTrf = nullptr) {
        return TryGeneratePool(key, basePoolerObj, loadCount, isSetParent, groupTrf, [](engine::SceneObject& o) {
            return dynamic_cast<engine::Component*>(o.GetComponent<PoolerComponent>());
        });
    }
    // The same with the lookup of the pooled component given.
    bool TryGeneratePool(const PoolingKey& key, engine::SceneObject* basePoolerObj, int loadCount, bool isSetParent,
                         engine::Transform* groupTrf, PoolingContainerBase::FindPooler findPooler) {
        if (poolingContainerDic.find(key) != poolingContainerDic.end()) return false;
        if (!groupTrf) {
            engine::World& world = basePoolerObj ? basePoolerObj->world() : engine::World::Current();
            engine::SceneObject* group = world.CreateObject(PrefixWord + detail::KeyText(key), mainPoolGroupTrf_.Get());
            groupTrf = group->transform();
        }
        poolingContainerDic.emplace(key, std::make_unique<PoolingContainerBase>(groupTrf, basePoolerObj, loadCount,
                                                                                isSetParent, std::move(findPooler)));
        return true;
    }
    template <class PoolerComponent>
    void GeneratePool(const PoolingKey& key, engine::SceneObject* basePoolerObj, int loadCount, bool isSetParent = true,
                      engine::Transform* groupTrf = nullptr) {
        TryGeneratePool<PoolerComponent>(key, basePoolerObj, loadCount, isSetParent, groupTrf);
    }

    // False without a pool; otherwise disposes it (destroying what it holds) and forgets the key.
    bool TryDestroyPool(const PoolingKey& key) {
        auto it = poolingContainerDic.find(key);
        if (it == poolingContainerDic.end()) return false;
        std::unique_ptr<PoolingContainerBase> container = std::move(it->second);
        poolingContainerDic.erase(it);
        container->Dispose();
        return true;
    }
    void DestroyPool(const PoolingKey& key) { TryDestroyPool(key); }
    // Disposes every pool.
    void DestroyAllPool() {
        for (auto& [key, container] : poolingContainerDic) container->Dispose();
        poolingContainerDic.clear();
    }

    // Null when the key has no pool.
    engine::Component* Spawn(const PoolingKey& key) {
        PoolingContainerBase* c = Find(key);
        return c ? c->SpawnComponent() : nullptr;
    }
    template <class T>
    T* Spawn(const PoolingKey& key) {
        return dynamic_cast<T*>(Spawn(key));
    }
    // Nothing when the key has no pool.
    void Despawn(const PoolingKey& key, engine::Component* component, std::optional<bool> isSetParent = std::nullopt) {
        if (PoolingContainerBase* c = Find(key)) {
            if (isSetParent) {
                c->Despawn(component, *isSetParent);
            } else {
                c->Despawn(component);
            }
        }
    }

    // Queue length, or -1 without a pool.
    int GetLoadNum(const PoolingKey& key) const {
        const PoolingContainerBase* c = Find(key);
        return c ? c->LoadPoolerNum() : -1;
    }
    // Objects created so far, or -1 without a pool.
    int GetTotalLoadedPoolerNum_Func(const PoolingKey& key) const {
        const PoolingContainerBase* c = Find(key);
        return c ? c->TotalLoadPoolerNum() : -1;
    }
    bool IsGeneratedPool(const PoolingKey& key) const { return Find(key) != nullptr; }
    // The creation index of a pooled object; -1 and false without a pool.
    bool TryGetPoolerID_Func(const PoolingKey& key, const engine::Component* component, int& id) const {
        const PoolingContainerBase* c = Find(key);
        if (!c) {
            id = -1;
            return false;
        }
        return c->TryGetPoolerID_Func(component, id);
    }

    PoolingContainerBase* Find(const PoolingKey& key) const {
        auto it = poolingContainerDic.find(key);
        return it == poolingContainerDic.end() ? nullptr : it->second.get();
    }
    template <class K>
    requires(!std::is_same_v<std::remove_cvref_t<K>, PoolingKey>) PoolingContainerBase* Find(const K& key) const {
        auto it = poolingContainerDic.find(key);
        return it == poolingContainerDic.end() ? nullptr : it->second.get();
    }
    engine::Transform* MainPoolGroupTrf() const { return mainPoolGroupTrf_.Get(); }

private:
    engine::Ref<engine::Transform> mainPoolGroupTrf_;

public:
    std::map<PoolingKey, std::unique_ptr<PoolingContainerBase>, KeyCompare> poolingContainerDic;
};

}  // namespace Brindle::PoolingSystem
