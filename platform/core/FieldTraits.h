/*
 * Converts field values between C++ and JSON, with one specialization of FieldTraits per kind of
 * type. The visitors select it by a field's static type; containers and reflected structs call
 * FieldTraits again for their parts, so nested types need no code of their own. Read reports bad
 * input through ctx.Fail and counts on that call not returning. ctx.fieldPath grows and shrinks
 * with the nesting, so that a message can name the failing element. A reference by id is completed
 * later through ctx.fixups, which makes a field's address matter after it was read.
 */
#pragma once
// How each field type reads from and writes to JSON, and how references in it
// are remapped in a copy.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EnumFieldNames.h"
#include "platform/core/FieldVisitors.h"
#include "platform/core/JsonText.h"

namespace engine {

// ---------------------------------------------------------------------------
// Field traits

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, got " + JsonText::Excerpt(j));
        using Limits = std::numeric_limits<T>;
        // Integers are compared at 64 bits before they become a T, since converting first would
        // wrap: 300 read into a std::uint8_t would turn into 44 and seem to fit.
        if constexpr (std::is_integral_v<T>) {
            bool inRange;
            if (j.is_number_unsigned()) {
                inRange = std::cmp_less_equal(j.get<std::uint64_t>(), Limits::max());
            } else if (j.is_number_integer()) {
                std::int64_t i = j.get<std::int64_t>();
                // The cmp functions compare by value. A plain >= or <= would turn a negative i
                // into a huge unsigned number when T is std::uint64_t.
                inRange = std::cmp_greater_equal(i, Limits::min()) && std::cmp_less_equal(i, Limits::max());
            } else {
                // Numbers written with a point or an exponent, such as 5.0 or 1e3, arrive as
                // doubles and are accepted when they are whole.
                double d = j.get<double>();
                if (d != std::trunc(d)) ctx.Fail("expected a whole number, got " + JsonText::Excerpt(j));
                // max() + 1 is a power of two, exact as a double even where max() is not.
                inRange = d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0;
            }
            if (!inRange) {
                ctx.Fail("number " + JsonText::Excerpt(j) + " is out of range (" + std::to_string(Limits::min()) +
                         " to " + std::to_string(Limits::max()) + ")");
            }
        } else {
            // Tested as a double before narrowing: 1e39 fits a double but not a float, whose
            // largest value is about 3.4e38. Only the magnitude is tested, which covers both
            // signs.
            if (std::fabs(j.get<double>()) > static_cast<double>(Limits::max())) {
                ctx.Fail("number " + JsonText::Excerpt(j) + " is out of range for this field");
            }
        }
        v = j.get<T>();
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        // 0, 1 and a quoted "true" all fail; nothing but a JSON boolean is converted.
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + JsonText::Excerpt(j));
        v = j.get<bool>();
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // A number, or a declared name when the enumeration has names.
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        // Decided at compile time, because the unspecialized EnumFieldNames has no Parse or Names
        // that this branch could call.
        if constexpr (EnumFieldNames<T>::defined) {
            if (j.is_string()) {
                std::optional<T> named = EnumFieldNames<T>::Parse(j.get<std::string>());
                if (!named) {
                    ctx.Fail(JsonText::Excerpt(j) + " is not a name of this enumeration (" +
                             EnumFieldNames<T>::Names() + ")");
                }
                v = *named;
                return;
            }
            // Signed and unsigned JSON integers both pass, but 2.0 does not, although an integer
            // field would take it.
            if (!j.is_number_integer()) {
                ctx.Fail("expected a name (" + EnumFieldNames<T>::Names() + ") or a number, got " +
                         JsonText::Excerpt(j));
            }
        } else if (!j.is_number_integer()) {
            ctx.Fail("expected an enum number, got " + JsonText::Excerpt(j));
        }
        v = static_cast<T>(j.get<long long>());
    }
    // The number is written even when the enumeration has names, so a value read by name does not
    // come back as that name.
    static Json Write(const T& v, WriteContext&) { return static_cast<long long>(v); }
};

// Any JSON value, kept as written (a record's declared members, say).
template <>
struct FieldTraits<Json> {
    static void Read(const Json& j, Json& v, ReadContext&) { v = j; }
    static Json Write(const Json& v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        // null empties the text. A member that is absent leaves the field as it was, because the
        // visitor then does not call Read.
        if (j.is_null()) return v.clear();
        if (!j.is_string()) ctx.Fail("expected a string, got " + JsonText::Excerpt(j));
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

namespace detail {
// Callers pass the address of their first member and a count, so x, y and the members after them
// must stay consecutive floats in the order of the JSON array.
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
    static void Read(const Json& j, Rect& v, ReadContext& c) {
        detail::ReadFloats(j, &v.x, 4, c, "[x, y, width, height]");
    }
    static Json Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};
// A colour is "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<Color> {
    static void Read(const Json& j, Color& v, ReadContext& c);
    // The text form is written whichever form was read.
    static Json Write(const Color& v, WriteContext&) { return v.ToHex(); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear();
        if (!j.is_array()) ctx.Fail("expected an array, got " + JsonText::Excerpt(j));
        // Clearing before resizing makes every element new, so no old value survives in a struct
        // member that the JSON leaves out.
        v.clear();
        // The full size is set before any element is read: a Ref element queues a fixup holding
        // its own address, and growing the vector during the loop could move the elements and
        // leave that address dangling.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // The third element is read with "[2]" as the last path entry. Each push needs its
            // pop, or later messages would name the wrong place.
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(j[i], v[i], ctx);
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        // Starting from an explicit array makes an empty vector write [] and not null.
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
    // Exists only when the element type has a Remap, so a vector of floats has none, while vectors
    // of references, also nested ones, do.
    static void Remap(std::vector<T>& v, const RemapContext& ctx) requires detail::HasRemap<T> {
        for (auto& e : v) FieldTraits<T>::Remap(e, ctx);
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
        // The length belongs to the type, so a list of another length fails, and so does null,
        // which a vector takes as empty.
        if (!j.is_array() || j.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " items");
        for (size_t i = 0; i < N; ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            // Unlike in a vector, elements are read over the present ones, so struct members
            // missing from the JSON keep their values.
            FieldTraits<T>::Read(j[i], v[i], ctx);
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const std::array<T, N>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
    static void Remap(std::array<T, N>& v, const RemapContext& ctx) requires detail::HasRemap<T> {
        for (auto& e : v) FieldTraits<T>::Remap(e, ctx);
    }
};

// A reference: null, {"ref": id}, {"ref": id, "component": "Type"},
// {"template": "templates/X"} or {"asset": "path"}.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        // Emptied first, so that the old target is not visible while the reference waits for its
        // fixup.
        v.Reset();
        if (j.is_null()) return;
        if (!j.is_object()) ctx.Fail("expected a reference ({\"ref\": id}), got " + JsonText::Excerpt(j));
        std::string componentType = j.value("component", "");
        // The cast looks at the run-time type, so a reference to a base class also accepts objects
        // of derived classes.
        auto isT = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        if (auto it = j.find("ref"); it != j.end()) {
            if (!it->is_number_integer()) ctx.Fail("\"ref\" must be an object id");
            // The fixup keeps a plain pointer to the field, so whatever holds the field must not
            // move or be destroyed before the fixup has run.
            Ref<T>* target = &v;
            ctx.fixups.push_back({it->get<int64_t>(), componentType, ctx.Where(),
                                  [target, componentType, isT](Object* o) {
                                      Object* part = detail::FindPart(o, componentType, isT);
                                      // false reports that the object has no part of the wanted
                                      // type; the reference then stays empty.
                                      if (!part) return false;
                                      *target = Ref<T>::Cast(part);
                                      return true;
                                  },
                                  detail::ReadableTypeName(typeid(T))});
            // Leaving here gives "ref" precedence over "template" and "asset" when several are
            // present, and below "template" goes before "asset".
            return;
        }
        Object* base = nullptr;
        std::string path;
        if (auto it = j.find("template"); it != j.end() && it->is_string()) {
            path = it->get<std::string>();
            // A context can come without this resolver; testing for it turns that case into a
            // message instead of a call through an empty one.
            if (!ctx.resolveTemplate) ctx.Fail("templates cannot be referenced here");
            base = ctx.resolveTemplate(path);
        } else if (auto ia = j.find("asset"); ia != j.end() && ia->is_string()) {
            path = ia->get<std::string>();
            if (!ctx.resolveAsset) ctx.Fail("assets cannot be referenced here");
            base = ctx.resolveAsset(path);
        } else {
            ctx.Fail("expected {\"ref\": id}, {\"template\": path} or {\"asset\": path}, got " + JsonText::Excerpt(j));
        }
        // An unresolved path and an object lacking the wanted part meet in the one failure below,
        // which gets base to tell them apart.
        Object* part = base ? detail::FindPart(base, componentType, isT) : nullptr;
        if (!part)
            ctx.Fail("'" + path + "' " +
                     detail::MissingPartText(base, componentType, detail::ReadableTypeName(typeid(T))));
        v = Ref<T>::Cast(part);
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) {
        T* p = v.Get();
        if (!p) return nullptr;
        const Object* o = dynamic_cast<const Object*>(p);
        std::string asset = detail::AssetPathOf(o);
        // Tried before the id, so an object with an asset path is never passed to ctx.IdOf.
        if (!asset.empty()) return Json{{"asset", asset}};
        // The type name goes along so that Read can hand it to FindPart and pick the same kind of
        // part again.
        return Json{{"ref", ctx.IdOf(o)}, {"component", detail::TypeNameOf(o)}};
    }
    static void Remap(Ref<T>& v, const RemapContext& ctx) {
        T* p = v.Get();
        if (!p) return;
        // When Find gives nothing for the target, the reference keeps pointing at the original
        // object.
        if (Object* m = ctx.Find(dynamic_cast<const Object*>(p))) v = Ref<T>::Cast(m);
    }
};

// Plain structs that declare `template <class V> void Reflect(V&)`.
template <class T>
concept ReflectedStruct = !std::is_base_of_v<Object, T> && requires(T & t, JsonReadVisitor& v) {
    // One visitor is enough as a test, because Reflect is a template that takes the others too.
    t.Reflect(v);
};

template <ReflectedStruct T>
struct FieldTraits<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + JsonText::Excerpt(j));
        JsonReadVisitor r(j, ctx);
        // Fields are read in place: a member absent from the JSON keeps the value v already had.
        v.Reflect(r);
        // Has to follow Reflect, which records the known names; called earlier, every member would
        // count as unknown.
        r.CheckUnknown();
    }
    static Json Write(const T& v, WriteContext& ctx) {
        Json out = Json::object();
        JsonWriteVisitor w(out, ctx);
        // Reflect is not const because the reading visitors change fields through it.
        // JsonWriteVisitor takes each value by const reference, so v is not modified.
        const_cast<T&>(v).Reflect(w);
        return out;
    }
    // Present for every reflected struct, with or without references in it; RemapField deals with
    // each field by its type.
    static void Remap(T& v, const RemapContext& ctx) {
        RemapVisitor r(ctx);
        v.Reflect(r);
    }
};

}  // namespace engine
