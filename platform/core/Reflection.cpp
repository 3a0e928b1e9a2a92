/*
 * Does the non-template work of reflection: it words errors with their place in the file, finds
 * the part of an object that a reference means, converts colours, floats and arguments, runs
 * by-name calls and keeps the table of type names. A value that cannot be read ends in
 * ReadContext::Fail, which throws, so the readers return no status. FindPart and MissingPartText
 * both match names through IsA, so the second can explain an empty result of the first. The type
 * table is shared by the whole program, and each registry operation takes its mutex.
 */
#include "platform/core/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/DataAsset.h"
#include "platform/core/JsonText.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Gives, for example, "a.json: object 'Canvas/Hud', component 'Mover', field 'items[2].name'";
// levels that are empty are left out.
std::string ReadContext::Where() const {
    std::string w = file;
    if (!object.empty()) w += ": object '" + object + "'";
    if (!component.empty()) w += ", component '" + component + "'";
    if (!fieldPath.empty()) {
        std::string f;
        for (const auto& p : fieldPath) {
            // Index parts carry their own bracket and take no dot: "items", "[2]", "name" become
            // "items[2].name".
            if (!f.empty() && p[0] != '[') f += '.';
            f += p;
        }
        w += ", field '" + f + "'";
    }
    return w;
}

void ReadContext::Fail(const std::string& what) const { throw SceneError(Where() + ": " + what); }

void ReadContext::RunChecks() {
    std::vector<Check> pending;
    // Taking the list first leaves `checks` empty even when one throws, and lets a check add
    // another without disturbing this loop; one added that way waits for the next RunChecks.
    pending.swap(checks);
    for (const Check& c : pending) {
        std::string problem = c.problem();
        if (!problem.empty()) throw SceneError(c.where + ": " + problem);
    }
}

void JsonReadVisitor::CheckUnknown(std::initializer_list<std::string_view> alsoKnown) const {
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
        const std::string& key = it.key();
        bool known = std::find(seen_.begin(), seen_.end(), key) != seen_.end() ||
                     std::find(alsoKnown.begin(), alsoKnown.end(), key) != alsoKnown.end();
        if (!known) {
            // Pushed so that the message names the key as the last part of the field path; no pop
            // is needed because Fail throws.
            ctx_.fieldPath.push_back(key);
            ctx_.Fail("unknown field");
        }
    }
}

// Looks for the object's own id first. A component without one is written as its scene object, by
// that object's id in the dump or else its instance id, so it must be attached to an object.
int64_t WriteContext::IdOf(const Object* o) const {
    auto it = ids.find(o);
    if (it != ids.end()) return it->second;
    if (auto* c = dynamic_cast<const Component*>(o)) {
        auto oi = ids.find(c->gameObject());
        if (oi != ids.end()) return oi->second;
        return static_cast<int64_t>(c->gameObject()->InstanceId());
    }
    return static_cast<int64_t>(o->InstanceId());
}

namespace detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string MissingPartText(Object* target, std::string_view componentType, std::string_view fieldType) {
    const std::string wanted = componentType.empty() ? std::string("part of the field's type")
                                                     : "component '" + std::string(componentType) + "'";
    // Stays false when no component type was asked for, which gives "has no part of the field's
    // type".
    bool hasNamed = false;
    if (!componentType.empty()) {
        if (auto* o = dynamic_cast<SceneObject*>(target)) {
            for (auto& c : o->Components()) hasNamed = hasNamed || c->IsA(componentType);
        } else if (auto* r = dynamic_cast<Reflectable*>(target)) {
            hasNamed = r->IsA(componentType);
        }
    }
    if (!hasNamed) return "has no " + wanted;
    return "has " + wanted + ", but it is not a " +
           std::string(fieldType.empty() ? "part of the field's type" : fieldType);
}

// Without a component type, a scene object is tried itself and then its components in order, so
// the first fit wins. With one, a component must match both the name and isT, and the scene object
// itself is never the answer.
Object* FindPart(Object* target, std::string_view componentType, const std::function<bool(Object*)>& isT) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        if (componentType.empty()) {
            if (isT(o)) return o;
            for (auto& c : o->Components()) {
                if (isT(c.get())) return c.get();
            }
            return nullptr;
        }
        for (auto& c : o->Components()) {
            if (c->IsA(componentType) && isT(c.get())) return c.get();
        }
        return nullptr;
    }
    // A target that is not a scene object is tested alone; the components beside it are not
    // searched.
    if (componentType.empty() ||
        (dynamic_cast<Reflectable*>(target) && static_cast<Reflectable*>(target)->IsA(componentType))) {
        return isT(target) ? target : nullptr;
    }
    return nullptr;
}

// Whatever is not Reflectable, null included, is reported as a SceneObject.
std::string TypeNameOf(const Object* o) {
    if (auto* r = dynamic_cast<const Reflectable*>(o)) return std::string(r->TypeName());
    return "SceneObject";
}

// Empty for null and for objects that are not data assets.
std::string AssetPathOf(const Object* o) {
    if (auto* a = dynamic_cast<const DataAsset*>(o)) return a->AssetPath();
    return {};
}

void ReadFloats(const Json& j, float* out, int n, ReadContext& ctx, const char* what) {
    // The length must match exactly; extra numbers are an error, not ignored.
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        ctx.Fail(std::string("expected ") + what + ", got " + JsonText::Excerpt(j));
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<size_t>(i)].is_number())
            ctx.Fail(std::string("expected numbers in ") + what + ", got " + JsonText::Excerpt(j));
        // Written as it goes, so when a later element fails, the earlier ones in `out` have
        // already changed.
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
}

}  // namespace detail

void FieldTraits<Color>::Read(const Json& j, Color& v, ReadContext& c) {
    if (j.is_string()) {
        if (!Color::TryParseHex(j.get<std::string>(), v))
            c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonText::Excerpt(j));
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] reads as an opaque 1, 0.5, 0, 1. Values are not
        // clamped, and v is set only after every element has been read.
        float f[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) c.Fail("expected numbers in a colour, got " + JsonText::Excerpt(j));
            f[i] = j[i].get<float>();
        }
        v = {f[0], f[1], f[2], f[3]};
        return;
    }
    c.Fail("expected a colour \"#RRGGBBAA\" or [r, g, b, a], got " + JsonText::Excerpt(j));
}

std::string ArgText(const Arg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return "no argument"; }
        std::string operator()(const std::string& s) const { return "string \"" + s + "\""; }
        std::string operator()(int i) const { return "int " + std::to_string(i); }
        std::string operator()(float f) const { return "float " + std::to_string(f); }
        std::string operator()(bool b) const { return b ? "bool true" : "bool false"; }
        // A null object is a valid argument, so it is tested before its name is asked for.
        std::string operator()(Object* o) const { return o ? "object " + o->DebugName() : "object null"; }
    };
    return std::visit(V{}, arg);
}

// Arrays and objects have no matching argument type and come out as no argument, just like null.
Arg ArgFromJson(const Json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return j.get<bool>();
    // Must come before is_number, which is true for integers too: 3 becomes an int and 3.0 a
    // float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    return std::monostate{};
}

// `self` must be an object of the class this table was built for. The argument is checked before
// the call, so on NotFound and BadArgument nothing has run; Ok says only that the method was
// called.
InvokeResult MethodTable::Invoke(Object* self, std::string_view name, const Arg& arg) const {
    const Entry* e = Find(name);
    if (!e) return InvokeResult::NotFound;
    if (!e->accepts(arg)) return InvokeResult::BadArgument;
    e->call(self, arg);
    return InvokeResult::Ok;
}

std::vector<std::string> MethodTable::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : entries_) out.push_back(k);
    // Sorted so that the result does not depend on how the entries are stored.
    std::sort(out.begin(), out.end());
    return out;
}

Json Reflectable::DumpFields() {
    Json out = Json::object();
    // Left without ids, so IdOf falls back to instance ids during this dump.
    WriteContext ctx;
    JsonWriteVisitor w(out, ctx);
    Accept(w);
    return out;
}

namespace {
struct RegistryEntry {
    TypeRegistry::Factory factory;
    bool isComponent;
};
// A function-local static exists from its first use, which matters because Register is called from
// static initializers in other source files, whose order is not fixed. std::less<> allows lookup
// by string_view without building a string.
std::map<std::string, RegistryEntry, std::less<>>& Entries() {
    static std::map<std::string, RegistryEntry, std::less<>> entries;
    return entries;
}
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

bool TypeRegistry::Register(std::string name, Factory factory, bool isComponent) {
    std::lock_guard lock(RegistryMutex());
    // A name registered again replaces the earlier entry. The constant true returned below only
    // gives the registration macro a value to initialize its variable with.
    Entries()[std::move(name)] = {std::move(factory), isComponent};
    return true;
}

std::unique_ptr<Reflectable> TypeRegistry::Create(std::string_view name) {
    Factory f;
    {
        std::lock_guard lock(RegistryMutex());
        auto it = Entries().find(name);
        if (it == Entries().end()) return nullptr;
        // Copied so that the factory runs after the lock is released: the mutex is not recursive,
        // and a constructor that used the registry would otherwise block on it.
        f = it->second.factory;
    }
    return f();
}

bool TypeRegistry::Has(std::string_view name) {
    std::lock_guard lock(RegistryMutex());
    return Entries().find(name) != Entries().end();
}

bool TypeRegistry::IsComponent(std::string_view name) {
    std::lock_guard lock(RegistryMutex());
    auto it = Entries().find(name);
    // False for an unknown name as well as for a data asset; Has tells the two apart.
    return it != Entries().end() && it->second.isComponent;
}

std::vector<std::string> TypeRegistry::Names() {
    std::lock_guard lock(RegistryMutex());
    std::vector<std::string> out;
    // The map keeps its keys ordered, so the names come out sorted.
    for (auto& [k, v] : Entries()) out.push_back(k);
    return out;
}

}  // namespace engine
