#pragma once
// One kind of game event: listeners hear each sent event oldest first. A
// listener bound to an engine object is skipped once that object is gone; a
// listener may join or leave while it hears (it takes effect from the next send).
#include "framework/time/Action.h"
#include "framework/time/Observer_Manager.h"

template <class T>
class GameEvent : public Brindle::Observer_Manager<Brindle::Action<const T&>> {
public:
    template <class C>
    void Listen(C* target, void (C::*method)(const T&)) {
        this->Subscribe_Func(Brindle::Action<const T&>::Bind(target, method));
    }

    void Send(const T& event) const {
        const auto listeners = this->subscriberList;
        for (const auto& listener : listeners) listener(event);
    }
};
