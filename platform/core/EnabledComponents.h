#pragma once
// The components of one type that take part in a world's frame (OnEnable ran
// and OnDisable has not), in the order they were created. Components join and
// leave as they are enabled and disabled, so a system that visits them every
// frame pays for these, not for every object that exists.
//
//   for (SpriteRenderer* s : EnabledComponents<SpriteRenderer>::Of(world)) ...
#include <algorithm>
#include <vector>

#include "platform/core/World.h"

namespace engine {

template <class T>
class EnabledComponents : public WorldSystem {
public:
    explicit EnabledComponents(World& world) {
        // Those enabled before the list was first asked for.
        for (T* c : world.FindObjectsOfType<T>()) {
            if (c->IsLive()) Insert(*c);
        }
    }
    static const std::vector<T*>& Of(World& world) { return world.GetSystem<EnabledComponents>().items_; }

    void OnComponentEnabled(Component& c) override {
        if (auto* t = dynamic_cast<T*>(&c)) Insert(*t);
    }
    void OnComponentDisabled(Component& c) override {
        if (auto* t = dynamic_cast<T*>(&c)) Erase(*t);
    }
    void OnComponentDestroyed(Component& c) override { OnComponentDisabled(c); }

private:
    static bool Before(const T* a, uint64_t id) { return a->InstanceId() < id; }
    void Insert(T& c) {
        auto it = std::lower_bound(items_.begin(), items_.end(), c.InstanceId(), Before);
        if (it == items_.end() || *it != &c) items_.insert(it, &c);
    }
    void Erase(T& c) {
        auto it = std::lower_bound(items_.begin(), items_.end(), c.InstanceId(), Before);
        if (it != items_.end() && *it == &c) items_.erase(it);
    }

    std::vector<T*> items_;
};

}  // namespace engine
