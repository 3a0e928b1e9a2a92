#pragma once
// A callable with an identity, so that subscriber lists can refuse duplicates
// and remove a subscriber again. Two actions are equal when they are copies of
// one action made from a callable, or when they bind the same method of the
// same object, or name the same function. An action bound to an engine object
// does nothing once that object is gone.
#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Object.h"

namespace Brindle {

namespace detail {
std::uint64_t NextActionId();
}

template <class... Args>
class Action {
public:
    Action() = default;

    // A new identity for this callable; copies share it.
    template <class F>
    requires(std::invocable<F&, Args...> && !std::same_as<std::remove_cvref_t<F>, Action> &&
             !std::is_pointer_v<std::remove_cvref_t<F>>) Action(F f)
        : fn_(std::move(f)), id_(detail::NextActionId()) {}

    Action(void (*function)(Args...)) : fn_(function) {
        if (function) SetMethodKey(function, typeid(function));
    }

    template <class C>
    static Action Bind(C* target, void (C::*method)(Args...)) {
        Action a;
        a.fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        a.target_ = target;
        a.SetMethodKey(method, typeid(method));
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            a.guard_ = engine::Ref<engine::Object>(static_cast<engine::Object*>(target));
            a.guarded_ = true;
        }
        return a;
    }

    template <class C>
    static Action Bind(const C* target, void (C::*method)(Args...) const) {
        Action a;
        a.fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        a.target_ = target;
        a.SetMethodKey(method, typeid(method));
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            a.guard_ =
                engine::Ref<engine::Object>(const_cast<engine::Object*>(static_cast<const engine::Object*>(target)));
            a.guarded_ = true;
        }
        return a;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    void operator()(Args... args) const {
        if (!fn_ || (guarded_ && !guard_)) return;
        fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Action& o) const {
        return id_ == o.id_ && target_ == o.target_ && methodType_ == o.methodType_ && methodKey_ == o.methodKey_ &&
               static_cast<bool>(fn_) == static_cast<bool>(o.fn_);
    }

private:
    template <class M>
    void SetMethodKey(M method, const std::type_info& type) {
        static_assert(sizeof(M) <= sizeof(methodKey_));
        std::memcpy(methodKey_.data(), &method, sizeof(M));
        methodType_ = &type;
    }

    std::function<void(Args...)> fn_;
    std::uint64_t id_ = 0;
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodKey_{};
    engine::Ref<engine::Object> guard_;
    bool guarded_ = false;
};

}  // namespace Brindle
