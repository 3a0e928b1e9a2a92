/*
 * Reads, checks, calls and writes the click handlers bound in scene files. Read fills a ButtonCall
 * and queues a check that runs Problem once references are resolved; Invoke runs Problem again at
 * click time, because the target or its components may have gone since. An argument lives either
 * in argObject, when it is a reference, or in arg, and argObject wins wherever both are looked at.
 */
#include "platform/ui/ButtonCall.h"

#include "platform/core/JsonText.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace engine {

namespace {
// Why `entry` (of `owner`) cannot take `arg`, or an empty text.
std::string Mismatch(const MethodTable::Entry* entry, const std::string& owner, const std::string& operation,
                     const Arg& arg) {
    if (!entry) return owner + " has no operation '" + operation + "'";
    if (!entry->accepts(arg)) return owner + "." + operation + " does not take the argument " + ArgText(arg);
    return {};
}
}  // namespace

std::string ButtonCall::Problem() const {
    Object* t = target.Get();
    if (!t) return "the target of '" + operation + "' is gone or was never set";
    // WasSet stays the test even if the referenced object has since been destroyed; the call is
    // then checked with a null reference, not with arg.
    Arg a = argObject.WasSet() ? Arg{argObject.Get()} : arg;
    // For a whole object, one component that takes the call is enough, and its other components
    // need not know the operation.
    if (auto* obj = dynamic_cast<SceneObject*>(t)) {
        std::string first;
        for (auto& c : obj->Components()) {
            if (c->DestroyPending()) continue;
            std::string why = Mismatch(c->Methods().Find(operation), c->DebugName(), operation, a);
            if (why.empty()) return {};
            // A component that has the operation but refuses the argument explains more than one
            // that lacks it. If the first component has no "Buy" and the second has it but not for
            // "x", the text names the second and its argument.
            if (first.empty() && c->Methods().Find(operation)) first = why;
        }
        return first.empty() ? "no component of '" + obj->PathName() + "' has the operation '" + operation + "'"
                             : first;
    }
    // A target that is not a scene object must carry the operation itself.
    auto* r = dynamic_cast<Reflectable*>(t);
    if (!r) return t->DebugName() + " takes no operations";
    return Mismatch(r->Methods().Find(operation), r->DebugName(), operation, a);
}

bool ButtonCall::Invoke() const {
    // An empty text also guarantees what the lines below rely on: the target exists and is either
    // a SceneObject or a Reflectable.
    if (std::string why = Problem(); !why.empty()) {
        Log::Warning("Button: " + why);
        return false;
    }
    Arg a = argObject.WasSet() ? Arg{argObject.Get()} : arg;
    if (auto* obj = dynamic_cast<SceneObject*>(target.Get())) return obj->SendMessage(operation, a) > 0;
    return dynamic_cast<Reflectable*>(target.Get())->Invoke(operation, a) == InvokeResult::Ok;
}

// The queued check holds v by reference, so v must stay at the same address until the checks have
// run. The code after each Fail counts on it not returning; op, for one, is dereferenced right
// after its test.
void FieldTraits<ButtonCall>::Read(const Json& j, ButtonCall& v, ReadContext& ctx) {
    if (!j.is_object())
        ctx.Fail("expected {\"target\": {\"ref\": id}, \"operation\": name, \"arg\": value}, got " +
                 JsonText::Excerpt(j));
    for (auto& [key, value] : j.items()) {
        if (key != "target" && key != "operation" && key != "arg") ctx.Fail("unknown member \"" + key + "\"");
    }
    // The path names the member in error messages, so each push needs its pop before the next
    // member is read.
    ctx.fieldPath.emplace_back("target");
    FieldTraits<Ref<Object>>::Read(j.contains("target") ? j["target"] : Json(nullptr), v.target, ctx);
    ctx.fieldPath.pop_back();
    if (!j.contains("target") || j["target"].is_null()) ctx.Fail("a click handler needs a \"target\"");
    auto op = j.find("operation");
    if (op == j.end() || !op->is_string() || op->get<std::string>().empty())
        ctx.Fail("a click handler needs an \"operation\" name");
    v.operation = op->get<std::string>();
    // Both are cleared so that a ButtonCall read a second time keeps no old argument; a leftover
    // argObject would override the new arg.
    v.arg = std::monostate{};
    v.argObject.Reset();
    if (auto a = j.find("arg"); a != j.end()) {
        ctx.fieldPath.emplace_back("arg");
        // An object here can only mean a reference, since plain arguments are never JSON objects.
        if (a->is_object()) {
            FieldTraits<Ref<Object>>::Read(*a, v.argObject, ctx);
        } else if (a->is_array()) {
            ctx.Fail("an argument is a number, a string, a bool or a reference, got " + JsonText::Excerpt(*a));
        } else {
            v.arg = ArgFromJson(*a);
        }
        ctx.fieldPath.pop_back();
    }
    // Once every reference of the file is resolved, the target must take the call.
    ctx.checks.push_back({ctx.Where(), [&v] { return v.Problem(); }});
}

// A call without an argument matches no branch and is written without an "arg" member, which Read
// accepts as no argument.
Json FieldTraits<ButtonCall>::Write(const ButtonCall& v, WriteContext& ctx) {
    Json out{{"target", FieldTraits<Ref<Object>>::Write(v.target, ctx)}, {"operation", v.operation}};
    if (v.argObject.WasSet()) {
        out["arg"] = FieldTraits<Ref<Object>>::Write(v.argObject, ctx);
    } else if (auto s = std::get_if<std::string>(&v.arg)) {
        out["arg"] = *s;
    } else if (auto i = std::get_if<int>(&v.arg)) {
        out["arg"] = *i;
    } else if (auto f = std::get_if<float>(&v.arg)) {
        out["arg"] = *f;
    } else if (auto b = std::get_if<bool>(&v.arg)) {
        out["arg"] = *b;
    }
    return out;
}

// Only the two references can point at other objects; the operation name and a plain argument stay
// as they are.
void FieldTraits<ButtonCall>::Remap(ButtonCall& v, const RemapContext& ctx) {
    FieldTraits<Ref<Object>>::Remap(v.target, ctx);
    FieldTraits<Ref<Object>>::Remap(v.argObject, ctx);
}

}  // namespace engine
