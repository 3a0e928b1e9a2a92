/*
 * Gives a class its run-time type name, field walking, by-name calls and creation from a name, all
 * generated from one macro line and one Reflect template. A visitor enters through the virtual
 * Accept, which forwards to the generated ReflectChain; that climbs to the base first and then
 * runs the class's own Reflect. By-name calls go through a table filled by the same walk.
 * Registration runs while static objects are initialized, and a type can be created by name only
 * after that.
 */
#pragma once
// The base of components and data assets, the registry of type names, and
// the macros a reflected class declares itself with (see Reflection.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/FieldVisitors.h"
#include "platform/core/MethodTable.h"

namespace engine {

class Component;

// The per-frame hooks a component type overrides (Update, FixedUpdate,
// LateUpdate), so the frame calls only those; `type` is the class they were
// read from (a derived class without its own declaration reads as all hooks).
struct FrameHookSet {
    // Bits to be combined: a type that overrides Update and LateUpdate but not FixedUpdate has 1 |
    // 4 = 5.
    enum : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAll = 7 };
    // Stays null when no reflected class filled the set in, as in Reflectable's default
    // FrameHooks.
    const std::type_info* type = nullptr;
    // Starts with every hook set, so a type that says nothing about itself is taken to override
    // them all.
    uint8_t hooks = kAll;
};

namespace detail {
// A hook counts as overridden unless T plainly inherits Component's own.
template <class Declared>
constexpr bool Overrides(Declared) {
    // The address of a member function has the type of the class that declares it: &T::Update is
    // void (Component::*)() when T merely inherits it, but void (Mover::*)() when a class Mover
    // declares it. An override in a class between Component and T therefore counts too.
    return !std::is_same_v<Declared, void (Component::*)()>;
}
// Builds the mask one hook at a time. The address cannot be formed when the name is overloaded,
// inaccessible from here or absent; the else branch then sets the bit, since an override missed
// here would be left out of the frame.
template <class T>
constexpr uint8_t FrameHooksOf() {
    uint8_t m = 0;
    if constexpr (requires { &T::Update; }) {
        if (Overrides(&T::Update)) m |= FrameHookSet::kUpdate;
    } else {
        m |= FrameHookSet::kUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (Overrides(&T::FixedUpdate)) m |= FrameHookSet::kFixedUpdate;
    } else {
        m |= FrameHookSet::kFixedUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (Overrides(&T::LateUpdate)) m |= FrameHookSet::kLateUpdate;
    } else {
        m |= FrameHookSet::kLateUpdate;
    }
    return m;
}
}  // namespace detail

// ---------------------------------------------------------------------------
// Reflectable: components and data assets

class Reflectable : public Object {
public:
    virtual std::string_view TypeName() const = 0;
    // A virtual function cannot be a template, so each visitor type has its own overload, here and
    // in the macro body; a new visitor needs both.
    virtual void Accept(JsonReadVisitor& v) = 0;
    virtual void Accept(JsonWriteVisitor& v) = 0;
    virtual void Accept(CollectVisitor& v) = 0;
    virtual void Accept(AssignVisitor& v) = 0;
    virtual void Accept(RemapVisitor& v) = 0;
    // The table belongs to the class, so Invoke passes the object along with the name.
    virtual const MethodTable& Methods() const = 0;
    // The new object has default field values; nothing is copied from this one. Null when the type
    // is abstract or has no default constructor.
    virtual std::unique_ptr<Reflectable> NewOfSameType() const = 0;
    // The type is `name` or derives from the reflected type of that name.
    virtual bool IsA(std::string_view name) const = 0;
    virtual FrameHookSet FrameHooks() const { return {}; }
    // Ends the climb of the generated InheritsName: no reflected ancestor had the name.
    static bool InheritsName(std::string_view) { return false; }

    // Calls a by-name operation of this object.
    InvokeResult Invoke(std::string_view name, const Arg& arg = {}) { return Methods().Invoke(this, name, arg); }
    Json DumpFields();

    // Ends the climb of the generated ReflectChain.
    template <class V>
    void ReflectChain(V&) {}
    // Gives the macro's check of Self::Reflect something to find in a class that declares none.
    template <class V>
    void Reflect(V&) {}
};

// Maps type names to factories.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Reflectable>()>;
    static bool Register(std::string name, Factory factory, bool isComponent);
    // Null for a name that is not registered; the caller owns the result.
    static std::unique_ptr<Reflectable> Create(std::string_view name);
    static bool Has(std::string_view name);
    static bool IsComponent(std::string_view name);
    static std::vector<std::string> Names();
};

// Leaves the class in a public section until the next access specifier. ReflectChain runs Reflect
// only when its pointer type names Self: a class without its own finds the base's, whose type
// differs, so the base fields are not visited twice. A Reflect that is const or returns a value
// does not match either and is skipped. The method table is built at the first call for the class
// and then shared by its objects, so the listed methods must not depend on one object's state.
#define BRINDLE_REFLECTED_BODY_(Self, BaseT)                                                        \
public:                                                                                             \
    using Base = BaseT;                                                                             \
    static constexpr std::string_view StaticTypeName() { return #Self; }                            \
    std::string_view TypeName() const override { return #Self; }                                    \
    static bool InheritsName(std::string_view n_) { return n_ == #Self || Base::InheritsName(n_); } \
    bool IsA(std::string_view n_) const override { return InheritsName(n_); }                       \
    ::engine::FrameHookSet FrameHooks() const override {                                            \
        return {&typeid(Self), ::engine::detail::FrameHooksOf<Self>()};                             \
    }                                                                                               \
    template <class V_>                                                                             \
    void ReflectChain(V_& v_) {                                                                     \
        Base::ReflectChain(v_);                                                                     \
        if constexpr (std::is_same_v<decltype(&Self::template Reflect<V_>), void (Self::*)(V_&)>) { \
            this->Self::Reflect(v_);                                                                \
        }                                                                                           \
    }                                                                                               \
    void Accept(::engine::JsonReadVisitor& v_) override { ReflectChain(v_); }                       \
    void Accept(::engine::JsonWriteVisitor& v_) override { ReflectChain(v_); }                      \
    void Accept(::engine::CollectVisitor& v_) override { ReflectChain(v_); }                        \
    void Accept(::engine::AssignVisitor& v_) override { ReflectChain(v_); }                         \
    void Accept(::engine::RemapVisitor& v_) override { ReflectChain(v_); }                          \
    const ::engine::MethodTable& Methods() const override {                                         \
        static const ::engine::MethodTable table_ = [this] {                                        \
            ::engine::MethodTable t_;                                                               \
            ::engine::MethodVisitor mv_(t_);                                                        \
            const_cast<Self*>(this)->ReflectChain(mv_);                                             \
            return t_;                                                                              \
        }();                                                                                        \
        return table_;                                                                              \
    }                                                                                               \
    std::unique_ptr<::engine::Reflectable> NewOfSameType() const override {                         \
        if constexpr (std::is_abstract_v<Self> || !std::is_default_constructible_v<Self>) {         \
            return nullptr;                                                                         \
        } else {                                                                                    \
            return std::make_unique<Self>();                                                        \
        }                                                                                           \
    }

// Both macros give the same body; whether a type is a component is decided at registration, from
// its base classes.
#define BRINDLE_COMPONENT(Self, BaseT) BRINDLE_REFLECTED_BODY_(Self, BaseT)
#define BRINDLE_DATA_ASSET(Self, BaseT) BRINDLE_REFLECTED_BODY_(Self, BaseT)

// In the class's .cpp: makes the type known by name to scene files.
#define BRINDLE_REGISTER(Self) BRINDLE_REGISTER_AS(Self, #Self)
// Self becomes part of a variable name, so it must be a plain identifier without "::", and the
// factory needs it default constructible and not abstract. NameText is only the registry key:
// TypeName and IsA still answer with the spelling of Self.
#define BRINDLE_REGISTER_AS(Self, NameText)                                                            \
    namespace {                                                                                        \
    [[maybe_unused]] const bool brindleRegistered_##Self = ::engine::TypeRegistry::Register(           \
        NameText, []() -> std::unique_ptr<::engine::Reflectable> { return std::make_unique<Self>(); }, \
        std::is_base_of_v<::engine::Component, Self>);                                                 \
    }

}  // namespace engine
