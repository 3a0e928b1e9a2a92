#pragma once
// The base of everything a scene or an asset holds, and Ref<T>, the weak handle
// that every holder keeps instead of a raw pointer: it reads null once its
// target is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return liveness_->alive; }
    virtual std::string DebugName() const = 0;

protected:
    // Called by the owner once the object is gone for good; every Ref reads null after.
    void MarkDead() { liveness_->alive = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<detail::Liveness> liveness_;
    uint64_t instanceId_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : liveness_(other.liveness_), ptr_(other.ptr_) {}

    // A handle to `target` as a T, or null when it is not one (interfaces too).
    template <class U>
    static Ref Cast(U* target) {
        if (!target) return {};
        if constexpr (std::is_convertible_v<U*, T*>) {
            return Ref(static_cast<T*>(target));
        } else {
            return Ref(dynamic_cast<T*>(target));
        }
    }

    T* Get() const { return liveness_ && liveness_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset(T* target = nullptr) {
        if (!target) {
            liveness_.reset();
            ptr_ = nullptr;
            return;
        }
        const Object* base = AsObject(target);
        if (!base) {
            liveness_.reset();
            ptr_ = nullptr;
            return;
        }
        liveness_ = base->liveness_;
        ptr_ = target;
    }

    // Same target (both null counts as the same).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == nullptr ? o.Get() == nullptr : liveness_ == o.liveness_;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // True once set, even after the target died (a dangling handle, not a null one).
    bool WasSet() const { return liveness_ != nullptr; }

private:
    template <class U>
    friend class Ref;
    static const Object* AsObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }
    std::shared_ptr<detail::Liveness> liveness_;
    T* ptr_ = nullptr;
};

}  // namespace engine
