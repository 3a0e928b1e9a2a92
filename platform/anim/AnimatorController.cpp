/*
 * Turns the JSON text of an animator controller into layers of states and transitions, and keeps
 * one shared controller per resources path. Load asks the cache first, then reads and parses the
 * file and hands the result to FromJson, which checks each level's fields and turns state names
 * into indices. The first fault throws an AssetError, so a half-read controller reaches neither
 * the caller nor the cache. The FieldTraits pair at the end ties a controller field in a scene to
 * its path. The cache is a plain static map without a lock of its own.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "platform/core/AssetPathField.h"
#include "platform/core/JsonText.h"

namespace engine {
namespace {

// Carries the source name through the parse, so that each failure names the controller as well as
// the place inside it.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetError("animator controller '" + source_ + "', " + where + ": " + what);
    }
    // Refuses unknown keys, so a misspelled optional field ("defaultstate") fails instead of
    // quietly leaving its default. It also proves that obj is an object, which the find calls
    // after it rely on.
    void Known(const Json& obj, std::initializer_list<const char*> names, const std::string& where) const {
        if (!obj.is_object()) Fail(where, "expected an object");
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::none_of(names.begin(), names.end(), [&](const char* n) { return it.key() == n; })) {
                Fail(where, "unknown field \"" + it.key() + "\"");
            }
        }
    }
    // `required` asks only that the key is there: a present "" passes, which is why FromJson tests
    // state names for emptiness itself. An optional key that is missing also gives "", so callers
    // cannot tell the two apart.
    std::string String(const Json& obj, const char* key, const std::string& where, bool required) const {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(where + "." + key, "missing");
            return {};
        }
        if (!it->is_string()) Fail(where + "." + key, "expected a string, got " + JsonText::Excerpt(*it));
        return it->get<std::string>();
    }

private:
    std::string source_;
};

std::map<std::string, AnimatorControllerPtr>& Cache() {
    static std::map<std::string, AnimatorControllerPtr> cache;
    return cache;
}

}  // namespace

// The first match wins. The -1 for "not found" is also the value that means "any state" in a
// transition's `from`, so a caller has to test the result before treating it as a source state.
int AnimatorLayerDef::Find(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

// Compares plain names over every layer. A transition that relies on atEnd alone has the trigger
// "", so asking for "" returns true when there is such a transition.
bool AnimatorController::UsesTrigger(const std::string& trigger) const {
    for (const auto& l : layers_) {
        for (const auto& t : l.transitions) {
            if (t.trigger == trigger) return true;
        }
    }
    return false;
}

// The source serves only the error messages. The path of the returned controller stays empty until
// Load sets it.
AnimatorControllerPtr AnimatorController::FromJson(const Json& j, const std::string& source) {
    Reader r(source);
    r.Known(j, {"layers"}, "top level");
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) r.Fail("layers", "expected a non-empty array");
    auto ctrl = std::make_shared<AnimatorController>();
    for (size_t li = 0; li < layers->size(); ++li) {
        const Json& lj = (*layers)[li];
        std::string lw = "layers[" + std::to_string(li) + "]";
        r.Known(lj, {"name", "defaultState", "states", "transitions"}, lw);
        AnimatorLayerDef layer;
        layer.name = r.String(lj, "name", lw, false);
        auto states = lj.find("states");
        if (states == lj.end() || !states->is_array() || states->empty())
            r.Fail(lw + ".states", "expected a non-empty array");
        // States come before the default state and the transitions, because both of those are
        // looked up in layer.states.
        for (size_t si = 0; si < states->size(); ++si) {
            const Json& sj = (*states)[si];
            std::string sw = lw + ".states[" + std::to_string(si) + "]";
            r.Known(sj, {"name", "clip", "speed", "tag"}, sw);
            AnimatorStateDef s;
            s.name = r.String(sj, "name", sw, true);
            if (s.name.empty()) r.Fail(sw + ".name", "must not be empty");
            // The check runs before the push_back below, so a state cannot find itself. Unique
            // names are what make the lookups by name unambiguous.
            if (layer.Find(s.name) >= 0) r.Fail(sw + ".name", "a second state named '" + s.name + "'");
            s.tag = r.String(sj, "tag", sw, false);
            if (auto sp = sj.find("speed"); sp != sj.end()) {
                if (!sp->is_number()) r.Fail(sw + ".speed", "expected a number");
                s.speed = sp->get<float>();
            }
            std::string clipPath = r.String(sj, "clip", sw, false);
            // Without a clip path the state keeps a null clip, which is a valid state.
            if (!clipPath.empty()) {
                try {
                    s.clip = AnimationClip::Load(clipPath);
                } catch (const AssetError& e) {
                    // Wraps the clip's own message, so the error tells which state of which
                    // controller asked for the clip.
                    r.Fail(sw + ".clip", e.what());
                }
            }
            layer.states.push_back(std::move(s));
        }
        std::string def = r.String(lj, "defaultState", lw, false);
        // Without a name the default stays at index 0, which exists because an empty states array
        // was refused above.
        if (!def.empty()) {
            layer.defaultState = layer.Find(def);
            if (layer.defaultState < 0) r.Fail(lw + ".defaultState", "no state named '" + def + "'");
        }
        if (auto ts = lj.find("transitions"); ts != lj.end()) {
            if (!ts->is_array()) r.Fail(lw + ".transitions", "expected an array");
            for (size_t ti = 0; ti < ts->size(); ++ti) {
                const Json& tj = (*ts)[ti];
                std::string tw = lw + ".transitions[" + std::to_string(ti) + "]";
                r.Known(tj, {"from", "to", "trigger", "atEnd"}, tw);
                AnimatorTransitionDef t;
                std::string from = r.String(tj, "from", tw, true);
                // For "*" the field keeps its initial -1. A state that is itself named "*" can be
                // a target but not a single source.
                if (from != "*") {
                    t.from = layer.Find(from);
                    if (t.from < 0) r.Fail(tw + ".from", "no state named '" + from + "'");
                }
                std::string to = r.String(tj, "to", tw, true);
                t.to = layer.Find(to);
                if (t.to < 0) r.Fail(tw + ".to", "no state named '" + to + "'");
                t.trigger = r.String(tj, "trigger", tw, false);
                if (auto ae = tj.find("atEnd"); ae != tj.end()) {
                    if (!ae->is_boolean()) r.Fail(tw + ".atEnd", "expected true or false");
                    t.atEnd = ae->get<bool>();
                }
                // An empty trigger string counts as no trigger, so {"trigger": ""} still needs
                // atEnd.
                if (t.trigger.empty() && !t.atEnd) r.Fail(tw, "needs a trigger or \"atEnd\": true");
                layer.transitions.push_back(std::move(t));
            }
        }
        ctrl->layers_.push_back(std::move(layer));
    }
    return ctrl;
}

AnimatorControllerPtr AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    // The key is the path exactly as the caller wrote it, not the file that was found for it.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::filesystem::path file = ResourcePath::Find(path, {".json"});
    Json j;
    try {
        j = JsonText::Parse(ResourcePath::ReadFile(file));
    } catch (const JsonTextError& e) {
        throw AssetError("animator controller '" + file.string() + "': not valid JSON (" + e.what() + ")");
    }
    AnimatorControllerPtr ctrl = FromJson(j, file.string());
    // The requested path is kept rather than the file name, since Write puts it back into scene
    // files. The cache entry comes last, so a load that threw is tried again on the next call.
    ctrl->path_ = path;
    cache[path] = ctrl;
    return ctrl;
}

void FieldTraits<AnimatorControllerPtr>::Read(const Json& j, AnimatorControllerPtr& v, ReadContext& ctx) {
    ReadAssetPath(j, v, ctx, "an animator controller's resources path (\"animators/Name\")", &AnimatorController::Load);
}

Json FieldTraits<AnimatorControllerPtr>::Write(const AnimatorControllerPtr& v, WriteContext&) {
    // A controller built through FromJson alone has no path and is written as null, like an empty
    // field.
    if (!v || v->Path().empty()) return nullptr;
    return v->Path();
}

}  // namespace engine
