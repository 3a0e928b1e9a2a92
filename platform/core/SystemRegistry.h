#pragma once
// The world's engine services, one of each type, created on first use and
// destroyed newest first with the world. It calls them at their place in the
// frame and tells them of objects and scenes that go.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace engine {

class World;

class SystemRegistry {
public:
    SystemRegistry() = default;
    SystemRegistry(const SystemRegistry&) = delete;
    SystemRegistry& operator=(const SystemRegistry&) = delete;

    template <class T>
    T& Get(World& world) {
        if (T* found = Find<T>()) return *found;
        auto sys = std::make_unique<T>(world);
        T& ref = *sys;
        systems_.emplace_back(typeid(T), std::move(sys));
        return ref;
    }
    template <class T>
    T* Find() const {
        for (auto& [type, sys] : systems_) {
            if (type == typeid(T)) return static_cast<T*>(sys.get());
        }
        return nullptr;
    }

    // Every service's phase work; what escapes one is logged and the others still run.
    void RunPhase(FramePhase phase);
    void ObjectDeactivated(SceneObject& o);
    void ComponentEnabled(Component& c);
    void ComponentDisabled(Component& c);
    void ComponentDestroyed(Component& c);
    void SceneUnloading();
    // Destroys the services, newest first.
    void Clear();

private:
    // Services may create services while they are called: walk by index.
    template <class F>
    void ForEach(F&& f) {
        for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].second);
    }

    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
};

}  // namespace engine
