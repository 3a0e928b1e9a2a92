/*
 * Lets a method be called by its name with one loosely typed argument. A MethodVisitor is shown a
 * class's methods and stores for each an entry with two closures: one tests whether an argument
 * fits, the other converts it and makes the call. Both go through ConvertArg, so test and call
 * agree on what fits. The entries keep member pointers but no object; the target comes with each
 * call.
 */
#pragma once
// By-name operations: their argument, the table a class builds once, and the
// visitor that fills it.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/ReflectContext.h"

namespace engine {

// ---------------------------------------------------------------------------
// By-name operations

// The argument of a by-name call: none, a string, an int, a float, a bool or an object.
using Arg = std::variant<std::monostate, std::string, int, float, bool, Object*>;
std::string ArgText(const Arg& arg);
// {"arg": ...} style JSON to an argument (numbers with a fraction are floats).
Arg ArgFromJson(const Json& j);

enum class InvokeResult { Ok, NotFound, BadArgument };

class MethodTable {
public:
    using Call = std::function<void(Object* self, const Arg& arg)>;
    // What is kept for one method: the call itself, the kind of argument as text, and the test of
    // an argument without calling.
    struct Entry {
        Call call;
        const char* argKind;  // "none", "string", "int", "float", "bool", "object"
        std::function<bool(const Arg&)> accepts;
    };
    // Null when the name is unknown. The pointer outlives later additions, since the map doesn't
    // move its elements, but adding the same name again overwrites the entry it points to.
    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(std::string(name));
        return it == entries_.end() ? nullptr : &it->second;
    }
    InvokeResult Invoke(Object* self, std::string_view name, const Arg& arg) const;
    // A name added twice keeps the last entry, so of two overloads visited under one name just the
    // later can be called.
    void Add(std::string name, Entry e) { entries_.insert_or_assign(std::move(name), std::move(e)); }
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, Entry> entries_;
};

namespace detail {
template <class A>
struct ArgKind;
template <>
struct ArgKind<void> {
    static constexpr const char* name = "none";
};

// Converts strictly and returns false, with out untouched, when the kinds differ: the text "5" is
// no int and 1 is no bool. The one widening is from int to a floating-point type.
template <class P>
bool ConvertArg(const Arg& arg, P& out) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto s = std::get_if<std::string>(&arg)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<D, bool>) {
        // Must be tested before the integral branch, because bool counts as integral and would
        // then take ints.
        if (auto b = std::get_if<bool>(&arg)) return out = *b, true;
        return false;
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        // An enum takes its number as is; nothing checks that it names an enumerator.
        if (auto i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto f = std::get_if<float>(&arg)) return out = static_cast<D>(*f), true;
        // A whole number arrives as an int, so 3 must also serve a float parameter, as 3.0.
        if (auto i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using Pointee = std::remove_pointer_t<D>;
        if (auto o = std::get_if<Object*>(&arg)) {
            // A null object is a valid argument and reaches the method as a null pointer.
            if (!*o) return out = nullptr, true;
            // The object passed need not be of the wanted type itself: a part of it that is will
            // do, and without one the argument doesn't fit.
            Object* part = FindPart(*o, "", [](Object* c) { return dynamic_cast<Pointee*>(c) != nullptr; });
            if (!part) return false;
            out = dynamic_cast<Pointee*>(part);
            return true;
        }
        return false;
    } else {
        // The condition depends on D, so it fails the build just for a method with such a
        // parameter, not for each use of this template.
        static_assert(sizeof(D) == 0, "by-name operations take no argument or one string, int, float, bool or object");
    }
}

template <class P>
constexpr const char* KindName() {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, std::string>) return "string";
    else if constexpr (std::is_same_v<D, bool>) return "bool";
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return "int";
    else if constexpr (std::is_floating_point_v<D>) return "float";
    else return "object";
}
}  // namespace detail

class MethodVisitor {
public:
    explicit MethodVisitor(MethodTable& t) : table_(t) {}
    // Does nothing, so that a class can describe fields and methods to the same visitor.
    template <class T>
    void Field(std::string_view, T&) {}

    template <class C, class R>
    void Method(std::string_view name, R (C::*fn)()) {
        // The cast isn't checked: self must be a C, so a table may be used just with objects of
        // the class it was built for.
        table_.Add(std::string(name), {[fn](Object* self, const Arg&) { (static_cast<C*>(self)->*fn)(); }, "none",
                                       [](const Arg& a) { return std::holds_alternative<std::monostate>(a); }});
    }
    template <class C, class R, class P>
    void Method(std::string_view name, R (C::*fn)(P)) {
        using D = std::remove_cvref_t<P>;
        table_.Add(std::string(name), {[fn](Object* self, const Arg& a) {
                                           // If the conversion fails the method still runs, with
                                           // this default value; a caller that wants a mismatch
                                           // refused asks accepts first.
                                           D value{};
                                           detail::ConvertArg(a, value);
                                           (static_cast<C*>(self)->*fn)(value);
                                       },
                                       detail::KindName<D>(),
                                       [](const Arg& a) {
                                           D value{};
                                           return detail::ConvertArg(a, value);
                                       }});
    }

private:
    // Held by reference: the table must outlive the visitor.
    MethodTable& table_;
};

}  // namespace engine
