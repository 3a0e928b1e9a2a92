#pragma once
// Reflection of stored fields and by-name operations.
//
// A reflected class (a component or a data asset) declares itself with
// BRINDLE_COMPONENT(Self, Base) / BRINDLE_DATA_ASSET(Self, Base) in its body,
// lists its stored fields and its by-name operations once, in
//
//     template <class V> void Reflect(V& v) {
//         v.Field("speed", speed);
//         v.Method("Attack_Func", &Self::Attack_Func);
//     }
//
// and is registered once in its .cpp with BRINDLE_REGISTER(Self). Scene
// loading, Instantiate, by-name dispatch and debug dumps all walk that one
// function. Base-class fields come first. Plain structs used as field types
// declare the same member template (fields only).
//
// Field types: bool, integers, float, double, std::string, enums (stored as
// numbers), Vector2/3/4, Color, Rect, std::vector and std::array of field
// types, Ref<T>, reflected structs, and any type with a FieldTraits
// specialization (assets add their own).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/ResourcePath.h"

namespace engine {

using Json = nlohmann::json;
class SceneObject;
class Reflectable;
class Component;

// A scene, template or data file that cannot be loaded; the message names the
// file, the object, the component and the field.
class SceneError : public AssetError {
public:
    using AssetError::AssetError;
};

// ---------------------------------------------------------------------------
// Contexts

struct ReadContext {
    std::string file;
    std::string object;     // name path of the object being read
    std::string component;  // type of the component being read
    std::vector<std::string> fieldPath;

    // Resolves {"ref": id}; runs after every object of the file exists.
    struct Fixup {
        int64_t id;
        std::string componentType;
        std::string where;
        std::function<bool(Object*)> assign;  // false: the target has no fitting type
    };
    std::vector<Fixup> fixups;
    // Resolve {"template": path} and {"asset": path}; set by the loader.
    std::function<Object*(const std::string&)> resolveTemplate;
    std::function<Object*(const std::string&)> resolveAsset;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& what) const;
};

struct WriteContext {
    // Object -> id in the dump; unknown objects get their instance id.
    std::unordered_map<const Object*, int64_t> ids;
    int64_t IdOf(const Object* o) const;
};

struct RemapContext {
    // Original -> copy, for objects, transforms and components of a copied tree.
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
template <class T>
concept HasRemap = requires(T& v, const RemapContext& c) { FieldTraits<T>::Remap(v, c); };

template <class T>
void RemapField(T& v, const RemapContext& c) {
    if constexpr (HasRemap<T>) FieldTraits<T>::Remap(v, c);
}

// Finds, on a scene object (or an asset), the first part that is a T.
Object* FindPart(Object* target, std::string_view componentType, const std::function<bool(Object*)>& isT);
std::string TypeNameOf(const Object* o);
std::string AssetPathOf(const Object* o);
}  // namespace detail

// ---------------------------------------------------------------------------
// Visitors

class JsonReadVisitor {
public:
    JsonReadVisitor(const Json& obj, ReadContext& ctx) : obj_(obj), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view name, T& value) {
        seen_.push_back(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) return;
        ctx_.fieldPath.emplace_back(name);
        FieldTraits<T>::Read(*it, value, ctx_);
        ctx_.fieldPath.pop_back();
    }
    template <class F>
    void Method(std::string_view, F) {}
    // Fails on a member that no Field() named.
    void CheckUnknown(std::initializer_list<std::string_view> alsoKnown = {}) const;

private:
    const Json& obj_;
    ReadContext& ctx_;
    std::vector<std::string_view> seen_;
};

class JsonWriteVisitor {
public:
    JsonWriteVisitor(Json& out, WriteContext& ctx) : out_(out), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view name, const T& value) {
        out_[std::string(name)] = FieldTraits<T>::Write(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    Json& out_;
    WriteContext& ctx_;
};

// Copying fields for Instantiate: collect the source's field addresses, then
// assign them in the same order to the copy and remap references.
class CollectVisitor {
public:
    template <class T>
    void Field(std::string_view, T& value) {
        fields.push_back(&value);
    }
    template <class F>
    void Method(std::string_view, F) {}
    std::vector<const void*> fields;
};

class AssignVisitor {
public:
    AssignVisitor(const std::vector<const void*>& fields, const RemapContext& ctx) : fields_(fields), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view, T& value) {
        value = *static_cast<const T*>(fields_[next_++]);
        detail::RemapField(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    const std::vector<const void*>& fields_;
    size_t next_ = 0;
    const RemapContext& ctx_;
};

class RemapVisitor {
public:
    explicit RemapVisitor(const RemapContext& ctx) : ctx_(ctx) {}
    template <class T>
    void Field(std::string_view, T& value) {
        detail::RemapField(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    const RemapContext& ctx_;
};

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
    struct Entry {
        Call call;
        const char* argKind;  // "none", "string", "int", "float", "bool", "object"
        std::function<bool(const Arg&)> accepts;
    };
    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(std::string(name));
        return it == entries_.end() ? nullptr : &it->second;
    }
    InvokeResult Invoke(Object* self, std::string_view name, const Arg& arg) const;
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

template <class P>
bool ConvertArg(const Arg& arg, P& out) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto s = std::get_if<std::string>(&arg)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto b = std::get_if<bool>(&arg)) return out = *b, true;
        return false;
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        if (auto i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto f = std::get_if<float>(&arg)) return out = static_cast<D>(*f), true;
        if (auto i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using Pointee = std::remove_pointer_t<D>;
        if (auto o = std::get_if<Object*>(&arg)) {
            if (!*o) return out = nullptr, true;
            Object* part = FindPart(*o, "", [](Object* c) { return dynamic_cast<Pointee*>(c) != nullptr; });
            if (!part) return false;
            out = dynamic_cast<Pointee*>(part);
            return true;
        }
        return false;
    } else {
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
    template <class T>
    void Field(std::string_view, T&) {}

    template <class C, class R>
    void Method(std::string_view name, R (C::*fn)()) {
        table_.Add(std::string(name), {[fn](Object* self, const Arg&) { (static_cast<C*>(self)->*fn)(); }, "none",
                                       [](const Arg& a) { return std::holds_alternative<std::monostate>(a); }});
    }
    template <class C, class R, class P>
    void Method(std::string_view name, R (C::*fn)(P)) {
        using D = std::remove_cvref_t<P>;
        table_.Add(std::string(name), {[fn](Object* self, const Arg& a) {
                                           D value{};
                                           detail::ConvertArg(a, value);
                                           (static_cast<C*>(self)->*fn)(value);
                                       },
                                       detail::KindName<D>(), [](const Arg& a) {
                                           D value{};
                                           return detail::ConvertArg(a, value);
                                       }});
    }

private:
    MethodTable& table_;
};

// ---------------------------------------------------------------------------
// Reflectable: components and data assets

class Reflectable : public Object {
public:
    virtual std::string_view TypeName() const = 0;
    virtual void Accept(JsonReadVisitor& v) = 0;
    virtual void Accept(JsonWriteVisitor& v) = 0;
    virtual void Accept(CollectVisitor& v) = 0;
    virtual void Accept(AssignVisitor& v) = 0;
    virtual void Accept(RemapVisitor& v) = 0;
    virtual const MethodTable& Methods() const = 0;
    virtual std::unique_ptr<Reflectable> NewOfSameType() const = 0;
    // The type is `name` or derives from the reflected type of that name.
    virtual bool IsA(std::string_view name) const = 0;
    static bool InheritsName(std::string_view) { return false; }

    // Calls a by-name operation of this object.
    InvokeResult Invoke(std::string_view name, const Arg& arg = {}) { return Methods().Invoke(this, name, arg); }
    Json DumpFields();

    template <class V>
    void ReflectChain(V&) {}
    template <class V>
    void Reflect(V&) {}
};

// Maps type names to factories.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Reflectable>()>;
    static bool Register(std::string name, Factory factory, bool isComponent);
    static std::unique_ptr<Reflectable> Create(std::string_view name);
    static bool Has(std::string_view name);
    static bool IsComponent(std::string_view name);
    static std::vector<std::string> Names();
};

#define BRINDLE_REFLECTED_BODY_(Self, BaseT)                                                                  \
public:                                                                                                       \
    using Base = BaseT;                                                                                       \
    static constexpr std::string_view StaticTypeName() { return #Self; }                                      \
    std::string_view TypeName() const override { return #Self; }                                              \
    static bool InheritsName(std::string_view n_) { return n_ == #Self || Base::InheritsName(n_); }           \
    bool IsA(std::string_view n_) const override { return InheritsName(n_); }                                 \
    template <class V_>                                                                                       \
    void ReflectChain(V_& v_) {                                                                               \
        Base::ReflectChain(v_);                                                                               \
        if constexpr (std::is_same_v<decltype(&Self::template Reflect<V_>), void (Self::*)(V_&)>) {           \
            this->Self::Reflect(v_);                                                                          \
        }                                                                                                     \
    }                                                                                                         \
    void Accept(::engine::JsonReadVisitor& v_) override { ReflectChain(v_); }                                 \
    void Accept(::engine::JsonWriteVisitor& v_) override { ReflectChain(v_); }                                \
    void Accept(::engine::CollectVisitor& v_) override { ReflectChain(v_); }                                  \
    void Accept(::engine::AssignVisitor& v_) override { ReflectChain(v_); }                                   \
    void Accept(::engine::RemapVisitor& v_) override { ReflectChain(v_); }                                    \
    const ::engine::MethodTable& Methods() const override {                                                   \
        static const ::engine::MethodTable table_ = [this] {                                                  \
            ::engine::MethodTable t_;                                                                         \
            ::engine::MethodVisitor mv_(t_);                                                                  \
            const_cast<Self*>(this)->ReflectChain(mv_);                                                       \
            return t_;                                                                                        \
        }();                                                                                                  \
        return table_;                                                                                        \
    }                                                                                                         \
    std::unique_ptr<::engine::Reflectable> NewOfSameType() const override {                                   \
        if constexpr (std::is_abstract_v<Self> || !std::is_default_constructible_v<Self>) {                   \
            return nullptr;                                                                                   \
        } else {                                                                                              \
            return std::make_unique<Self>();                                                                  \
        }                                                                                                     \
    }

#define BRINDLE_COMPONENT(Self, BaseT) BRINDLE_REFLECTED_BODY_(Self, BaseT)
#define BRINDLE_DATA_ASSET(Self, BaseT) BRINDLE_REFLECTED_BODY_(Self, BaseT)

// In the class's .cpp: makes the type known by name to scene files.
#define BRINDLE_REGISTER(Self) BRINDLE_REGISTER_AS(Self, #Self)
#define BRINDLE_REGISTER_AS(Self, NameText)                                                        \
    namespace {                                                                                    \
    [[maybe_unused]] const bool brindleRegistered_##Self = ::engine::TypeRegistry::Register(       \
        NameText, []() -> std::unique_ptr<::engine::Reflectable> { return std::make_unique<Self>(); }, \
        std::is_base_of_v<::engine::Component, Self>);                                            \
    }

// ---------------------------------------------------------------------------
// Field traits

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                double d = j.get<double>();
                if (d != static_cast<double>(static_cast<long long>(d))) ctx.Fail("expected a whole number, got " + j.dump());
            }
        }
        v = j.get<T>();
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + j.dump());
        v = j.get<bool>();
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected an enum number, got " + j.dump());
        v = static_cast<T>(j.get<long long>());
    }
    static Json Write(const T& v, WriteContext&) { return static_cast<long long>(v); }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear();
        if (!j.is_string()) ctx.Fail("expected a string, got " + j.dump());
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

namespace detail {
void ReadFloats(const Json& j, float* out, int n, ReadContext& ctx, const char* what);
}

template <>
struct FieldTraits<Vector2> {
    static void Read(const Json& j, Vector2& v, ReadContext& c) { detail::ReadFloats(j, &v.x, 2, c, "[x, y]"); }
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vector3> {
    static void Read(const Json& j, Vector3& v, ReadContext& c) { detail::ReadFloats(j, &v.x, 3, c, "[x, y, z]"); }
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Vector4> {
    static void Read(const Json& j, Vector4& v, ReadContext& c) { detail::ReadFloats(j, &v.x, 4, c, "[x, y, z, w]"); }
    static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldTraits<Rect> {
    static void Read(const Json& j, Rect& v, ReadContext& c) { detail::ReadFloats(j, &v.x, 4, c, "[x, y, width, height]"); }
    static Json Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};
// A colour is "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<Color> {
    static void Read(const Json& j, Color& v, ReadContext& c);
    static Json Write(const Color& v, WriteContext&) { return v.ToHex(); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear();
        if (!j.is_array()) ctx.Fail("expected an array, got " + j.dump().substr(0, 80));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(j[i], v[i], ctx);
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
    static void Remap(std::vector<T>& v, const RemapContext& ctx)
        requires detail::HasRemap<T>
    {
        for (auto& e : v) FieldTraits<T>::Remap(e, ctx);
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " items");
        for (size_t i = 0; i < N; ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(j[i], v[i], ctx);
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const std::array<T, N>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
    static void Remap(std::array<T, N>& v, const RemapContext& ctx)
        requires detail::HasRemap<T>
    {
        for (auto& e : v) FieldTraits<T>::Remap(e, ctx);
    }
};

// A reference: null, {"ref": id}, {"ref": id, "component": "Type"},
// {"template": "templates/X"} or {"asset": "path"}.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        v.Reset();
        if (j.is_null()) return;
        if (!j.is_object()) ctx.Fail("expected a reference ({\"ref\": id}), got " + j.dump());
        std::string componentType = j.value("component", "");
        auto isT = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        if (auto it = j.find("ref"); it != j.end()) {
            if (!it->is_number_integer()) ctx.Fail("\"ref\" must be an object id");
            Ref<T>* target = &v;
            ctx.fixups.push_back({it->get<int64_t>(), componentType, ctx.Where(), [target, componentType, isT](Object* o) {
                                      Object* part = detail::FindPart(o, componentType, isT);
                                      if (!part) return false;
                                      *target = Ref<T>::Cast(part);
                                      return true;
                                  }});
            return;
        }
        Object* base = nullptr;
        std::string path;
        if (auto it = j.find("template"); it != j.end() && it->is_string()) {
            path = it->get<std::string>();
            if (!ctx.resolveTemplate) ctx.Fail("templates cannot be referenced here");
            base = ctx.resolveTemplate(path);
        } else if (auto ia = j.find("asset"); ia != j.end() && ia->is_string()) {
            path = ia->get<std::string>();
            if (!ctx.resolveAsset) ctx.Fail("assets cannot be referenced here");
            base = ctx.resolveAsset(path);
        } else {
            ctx.Fail("expected {\"ref\": id}, {\"template\": path} or {\"asset\": path}, got " + j.dump());
        }
        Object* part = base ? detail::FindPart(base, componentType, isT) : nullptr;
        if (!part) ctx.Fail("'" + path + "' has no " + (componentType.empty() ? std::string("part of the field's type") : componentType));
        v = Ref<T>::Cast(part);
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) {
        T* p = v.Get();
        if (!p) return nullptr;
        const Object* o = dynamic_cast<const Object*>(p);
        std::string asset = detail::AssetPathOf(o);
        if (!asset.empty()) return Json{{"asset", asset}};
        return Json{{"ref", ctx.IdOf(o)}, {"component", detail::TypeNameOf(o)}};
    }
    static void Remap(Ref<T>& v, const RemapContext& ctx) {
        T* p = v.Get();
        if (!p) return;
        if (Object* m = ctx.Find(dynamic_cast<const Object*>(p))) v = Ref<T>::Cast(m);
    }
};

// Plain structs that declare `template <class V> void Reflect(V&)`.
template <class T>
concept ReflectedStruct = !std::is_base_of_v<Object, T> && requires(T& t, JsonReadVisitor& v) { t.Reflect(v); };

template <ReflectedStruct T>
struct FieldTraits<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + j.dump().substr(0, 80));
        JsonReadVisitor r(j, ctx);
        v.Reflect(r);
        r.CheckUnknown();
    }
    static Json Write(const T& v, WriteContext& ctx) {
        Json out = Json::object();
        JsonWriteVisitor w(out, ctx);
        const_cast<T&>(v).Reflect(w);
        return out;
    }
    static void Remap(T& v, const RemapContext& ctx) {
        RemapVisitor r(ctx);
        v.Reflect(r);
    }
};

}  // namespace engine
