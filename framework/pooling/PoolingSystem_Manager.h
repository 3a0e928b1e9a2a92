#pragma once
// The framework's pooling system: one core pool manager with text keys, whose
// main group is this component's object. At layer 0 it registers the toast
// pool under "ToastElem" and one pool per effect template under the template's
// own pool key.
#include <string>
#include <string_view>
#include <vector>

#include "framework/pooling/IKeyedPooler.h"
#include "framework/pooling/PoolingSystemManager.h"
#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/Component.h"

namespace Brindle::FrameWork {

using TextPoolingManager = PoolingSystem::PoolingSystemManager<std::string>;

// A pool as scene data, under a text key given by the caller.
template <class PoolerType>
using BasePoolingData = TextPoolingManager::BasePoolingData<PoolerType>;

// The same record for effects: the key is the template's own pool key.
template <class PoolerType>
struct BasePoolingData_EffectKey : BasePoolingData<PoolerType> {
    std::string GetKey() const {
        const PoolerType* p = this->basePooler.Get();
        return p ? p->GetPoolingKey() : std::string();
    }
};

class PoolingSystem_Manager : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(PoolingSystem_Manager, engine::Component)
public:
    static constexpr std::string_view ToastElemKey = "ToastElem";

    inline static engine::Ref<PoolingSystem_Manager> Instance;

    std::unique_ptr<TextPoolingManager> innerPoolManager;
    // The toast element template (the UI's toast component).
    BasePoolingData<PoolingSystem::IPooler> baseToastData;
    std::vector<BasePoolingData_EffectKey<PoolingSystem::IKeyedPooler>> effectDataArr;

    void Init_Func(int _layer) override;
    void OnDestroy() override;

    // Takes an object from the key's pool; with a parent, puts it under the
    // parent at local position zero; always world rotation identity and local
    // scale (1, 1, 1) x scale. Null, with an error line naming the key, when
    // the key has no pool.
    engine::Component* Spawn_Func(std::string_view _key, engine::Transform* _parentTrf = nullptr, float _scale = 1);
    template <class T>
    T* Spawn_Func(std::string_view _key, engine::Transform* _parentTrf = nullptr, float _scale = 1) {
        return dynamic_cast<T*>(Spawn_Func(_key, _parentTrf, _scale));
    }
    // Returns the object to the key's pool (an error line for an unknown key).
    void Despawn_Func(std::string_view _key, engine::Component* _component, bool _isSetParent = true);

    // A pool from a pooling record: the template is the record's component's object.
    template <class T>
    bool TryGeneratePool_Func(std::string_view _key, const BasePoolingData<T>& _data) {
        engine::Component* c = dynamic_cast<engine::Component*>(_data.basePooler.Get());
        return TryGeneratePool_Func(_key, c, _data.loadCount, _data.isSetParent, _data.poolGroupTrf.Get());
    }
    // A pool of copies of the template component's object; each copy's pooled
    // component is the one of the template component's class.
    bool TryGeneratePool_Func(std::string_view _key, engine::Component* _basePooler, int _preloadNum,
                              bool _isSetParent = true, engine::Transform* _groupTrf = nullptr);
    // A pool of copies of a template object whose pooled component is a T.
    template <class T>
    bool TryGeneratePool_Func(std::string_view _key, engine::SceneObject* _template, int _preloadNum,
                              bool _isSetParent = true, engine::Transform* _groupTrf = nullptr) {
        if (!Ready("TryGeneratePool_Func", _key)) return false;
        return innerPoolManager->TryGeneratePool<T>(std::string(_key), _template, _preloadNum, _isSetParent, _groupTrf);
    }
    bool TryDestroyPool_Func(std::string_view _key);

    bool TryGetPoolerID_Func(std::string_view _key, const engine::Component* _component, int& _id) const;
    bool IsGeneratedPool(std::string_view _key) const;
    int GetTotalLoadedPoolerNum_Func(std::string_view _key) const;
    int GetLoadNum_Func(std::string_view _key) const;

    template <class V>
    void Reflect(V& v) {
        v.Field("baseToastData", baseToastData);
        v.Field("effectDataArr", effectDataArr);
    }

private:
    bool Ready(const char* _operation, std::string_view _key) const;
};

}  // namespace Brindle::FrameWork
