#pragma once
// One kind of game event: listeners hear each sent event oldest first. A
// listener is a method of an object; once an engine object is gone it hears
// nothing and is dropped (a new object at its address is a new listener). A
// listener may join or leave while it hears; that takes effect from the next send.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "framework/time/Action.h"
#include "platform/core/Object.h"

template <class T>
class GameEvent {
public:
    using EventType = T;

    // Listening twice with one method of one object is listening once.
    template <class C>
    void Listen(C* target, void (C::*method)(const T&)) {
        DropGone();
        Entry entry{Brindle::Action<const T&>::Bind(target, method), {}, false};
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            entry.owner = engine::Ref<engine::Object>(static_cast<engine::Object*>(target));
            entry.isOwned = true;
        }
        for (const Entry& e : listeners_) {
            if (e.action == entry.action) return;
        }
        listeners_.push_back(std::move(entry));
    }

    template <class C>
    void Unlisten(C* target, void (C::*method)(const T&)) {
        const auto action = Brindle::Action<const T&>::Bind(target, method);
        std::erase_if(listeners_, [&](const Entry& e) { return e.action == action; });
    }

    void Send(const T& event) const {
        const std::vector<Entry> now = listeners_;
        for (const Entry& e : now) {
            if (e.IsLive()) e.action(event);
        }
    }

    bool HasListener() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.IsLive(); });
    }

private:
    struct Entry {
        Brindle::Action<const T&> action;
        engine::Ref<engine::Object> owner;
        bool isOwned;
        bool IsLive() const { return !isOwned || owner; }
    };

    void DropGone() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.IsLive(); });
    }

    std::vector<Entry> listeners_;
};
