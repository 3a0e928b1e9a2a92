/*
 * Turns a JSON clip description into an AnimationClip and caches loaded clips by path. Load finds
 * and parses the file, FromJson checks and converts it, and the FieldTraits functions let a scene
 * field hold a clip as its path. Reader carries the source name, so its failures throw an
 * AssetError saying which file and which field is wrong. Parsing is strict: unknown fields, wrong
 * types and keys out of order are refused, not skipped. The latest key or event time is gathered
 * along the way and becomes the length when none is given.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "platform/core/AssetPathField.h"
#include "platform/core/JsonText.h"

namespace engine {
namespace {

struct PropertyInfo {
    const char* name;
    ClipProperty property;
};

// The spelling a clip file uses for each property. A new ClipProperty needs a row here and a case
// in Reader::Value, or files can't name it and its keys get no width.
constexpr PropertyInfo kProperties[] = {
    {"position", ClipProperty::Position},   {"scale", ClipProperty::Scale},
    {"rotation", ClipProperty::Rotation},   {"color", ClipProperty::Color},
    {"alpha", ClipProperty::Alpha},         {"fillAmount", ClipProperty::FillAmount},
    {"active", ClipProperty::Active},       {"anchoredPosition", ClipProperty::AnchoredPosition},
    {"sizeDelta", ClipProperty::SizeDelta},
};

// The checks take `where`, a position such as curves[0].keys[1].value that the parser extends as
// it goes deeper, so the message points at the exact element.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetError("animation clip '" + source_ + "', " + where + ": " + what);
    }

    float Number(const Json& j, const std::string& where) const {
        if (!j.is_number()) Fail(where, "expected a number, got " + JsonText::Excerpt(j));
        return j.get<float>();
    }

    // The floats of one key value and how many there are.
    int Value(const Json& j, ClipProperty p, Keyframe& key, const std::string& where) const {
        // The returned count is the key's width. FromJson compares it between the keys of a curve,
        // so it has to reflect the form written in the file, not just the property.
        switch (p) {
            case ClipProperty::Active:
                if (!j.is_boolean()) Fail(where, "expected true or false, got " + JsonText::Excerpt(j));
                key.value[0] = j.get<bool>() ? 1.0f : 0.0f;
                return 1;
            case ClipProperty::Alpha:
            case ClipProperty::FillAmount: key.value[0] = Number(j, where); return 1;
            case ClipProperty::Color:
                if (j.is_string()) {
                    Color c;
                    if (!Color::TryParseHex(j.get<std::string>(), c))
                        Fail(where, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonText::Excerpt(j));
                    // All four floats are stored, but the alpha counts only when the text gave
                    // one: "#RRGGBBAA" has 9 characters and returns 4, "#RRGGBB" has 7 and returns
                    // 3.
                    key.value = {c.r, c.g, c.b, c.a};
                    return j.get<std::string>().size() == 9 ? 4 : 3;
                }
                return Floats(j, key, 3, 4, where);
            case ClipProperty::Scale:
            case ClipProperty::Rotation:
                // A single number gives width 1, which keeps a uniform scale or a z rotation
                // distinct from an array. As arrays, a scale may have 2 or 3 numbers but a
                // rotation needs all 3, so [0, 90] is refused for a rotation.
                if (j.is_number()) {
                    key.value[0] = j.get<float>();
                    return 1;
                }
                return Floats(j, key, p == ClipProperty::Rotation ? 3 : 2, 3, where);
            case ClipProperty::Position: return Floats(j, key, 2, 3, where);
            case ClipProperty::AnchoredPosition:
            case ClipProperty::SizeDelta: return Floats(j, key, 2, 2, where);
        }
        return 0;
    }

    int Floats(const Json& j, Keyframe& key, size_t min, size_t max, const std::string& where) const {
        // A key holds four floats, so max must not exceed 4; the size is checked before the loop
        // writes.
        if (!j.is_array() || j.size() < min || j.size() > max) {
            Fail(where, "expected an array of " + std::to_string(min) +
                            (min == max ? "" : " to " + std::to_string(max)) + " numbers, got " + JsonText::Excerpt(j));
        }
        for (size_t i = 0; i < j.size(); ++i) key.value[i] = Number(j[i], where + "[" + std::to_string(i) + "]");
        return static_cast<int>(j.size());
    }

    // Turns a misspelt field into an error. Without it "wrapmode" would be ignored and the clip
    // would quietly keep its default. Callers check that obj is an object first.
    void Known(const Json& obj, std::initializer_list<const char*> names, const std::string& where) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::none_of(names.begin(), names.end(), [&](const char* n) { return it.key() == n; })) {
                Fail(where, "unknown field \"" + it.key() + "\"");
            }
        }
    }

private:
    std::string source_;
};

// Matching is case-sensitive, and "default" is accepted as another word for once. The last Fail
// does not return, so no value is needed after it.
WrapMode ParseWrap(const Json& j, const Reader& r) {
    if (!j.is_string()) r.Fail("wrapMode", "expected a string, got " + JsonText::Excerpt(j));
    std::string s = j.get<std::string>();
    if (s == "once" || s == "default") return WrapMode::Once;
    if (s == "loop") return WrapMode::Loop;
    if (s == "pingPong") return WrapMode::PingPong;
    if (s == "clampForever") return WrapMode::ClampForever;
    r.Fail("wrapMode", "expected once, loop, pingPong or clampForever, got \"" + s + "\"");
}

// Created on first use, so a Load made during static initialisation finds a constructed map. Keys
// are the paths exactly as passed to Load: two spellings of one file give two clips.
std::map<std::string, AnimationClipPtr>& Cache() {
    static std::map<std::string, AnimationClipPtr> cache;
    return cache;
}

}  // namespace

void AnimationClip::AddEvent(AnimationEvent e) {
    // upper_bound finds the place after events of the same time, so those keep the order they were
    // added in. With events at 0.5 and 1.0, a new one at 1.0 goes last and one at 0.7 goes between
    // them.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

// Curves and events are read before the length, because an explicit length is checked against the
// latest time found in them. A failure throws before the clip is returned, so callers don't get a
// half-built one.
AnimationClipPtr AnimationClip::FromJson(const Json& j, const std::string& source, const std::string& defaultName) {
    Reader r(source);
    if (!j.is_object()) r.Fail("top level", "expected an object");
    r.Known(j, {"name", "length", "wrapMode", "curves", "events"}, "top level");
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = defaultName;
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) r.Fail("name", "expected a non-empty string");
        clip->name_ = it->get<std::string>();
    }
    if (auto it = j.find("wrapMode"); it != j.end()) clip->wrapMode_ = ParseWrap(*it, r);

    float lastTime = 0;
    if (auto it = j.find("curves"); it != j.end()) {
        if (!it->is_array()) r.Fail("curves", "expected an array");
        for (size_t ci = 0; ci < it->size(); ++ci) {
            const Json& cj = (*it)[ci];
            std::string where = "curves[" + std::to_string(ci) + "]";
            if (!cj.is_object()) r.Fail(where, "expected an object");
            r.Known(cj, {"path", "property", "interpolation", "keys"}, where);
            ClipCurve curve;
            if (auto p = cj.find("path"); p != cj.end()) {
                if (!p->is_string()) r.Fail(where + ".path", "expected a string");
                curve.path = p->get<std::string>();
            }
            auto prop = cj.find("property");
            if (prop == cj.end() || !prop->is_string())
                r.Fail(where + ".property",
                       "missing (position, scale, rotation, color, alpha, fillAmount, active, anchoredPosition or "
                       "sizeDelta)");
            const PropertyInfo* info = nullptr;
            for (const auto& pi : kProperties) {
                if (*prop == pi.name) info = &pi;
            }
            if (!info) r.Fail(where + ".property", "unknown property " + JsonText::Excerpt(*prop));
            curve.property = info->property;
            CurveInterpolation interp = CurveInterpolation::Linear;
            if (auto ip = cj.find("interpolation"); ip != cj.end()) {
                if (*ip == "linear") interp = CurveInterpolation::Linear;
                else if (*ip == "constant" || *ip == "step") interp = CurveInterpolation::Constant;
                else if (*ip == "smooth") interp = CurveInterpolation::Smooth;
                else
                    r.Fail(where + ".interpolation",
                           "expected linear, constant or smooth, got " + JsonText::Excerpt(*ip));
            }
            // Set after the interpolation field is parsed, so it overrides a valid choice, while
            // an unknown word still raises an error for an active curve.
            if (curve.property == ClipProperty::Active) interp = CurveInterpolation::Constant;
            auto keys = cj.find("keys");
            if (keys == cj.end() || !keys->is_array() || keys->empty())
                r.Fail(where + ".keys", "expected a non-empty array of keys");
            std::vector<Keyframe> frames;
            // -1 means no key has been read yet. The first key sets the width and the others must
            // match it: a colour curve that mixes "#RRGGBB" (3) with "#RRGGBBAA" (4) fails at the
            // first key that differs.
            int width = -1;
            for (size_t ki = 0; ki < keys->size(); ++ki) {
                const Json& kj = (*keys)[ki];
                std::string kw = where + ".keys[" + std::to_string(ki) + "]";
                if (!kj.is_object() || !kj.contains("time") || !kj.contains("value"))
                    r.Fail(kw, "expected {\"time\": t, \"value\": v}");
                r.Known(kj, {"time", "value"}, kw);
                Keyframe k;
                k.time = r.Number(kj["time"], kw + ".time");
                if (k.time < 0) r.Fail(kw + ".time", "must not be negative");
                // Equal times are accepted: 0, 1, 1 passes, while 0, 1, 0.5 fails. AnimationCurve
                // relies on this order.
                if (!frames.empty() && k.time < frames.back().time) r.Fail(kw + ".time", "keys must be in time order");
                int w = r.Value(kj["value"], curve.property, k, kw + ".value");
                if (width >= 0 && w != width)
                    r.Fail(kw + ".value", "every key of a curve needs the same form as the first");
                width = w;
                frames.push_back(k);
            }
            // The last key is the latest because of the order check above. It has to be read here,
            // before frames is moved into the curve.
            lastTime = std::max(lastTime, frames.back().time);
            curve.curve = AnimationCurve(std::move(frames), width, interp);
            clip->curves_.push_back(std::move(curve));
        }
    }

    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) r.Fail("events", "expected an array");
        for (size_t ei = 0; ei < it->size(); ++ei) {
            // Unlike keys, events may stand in the file in whatever order; AddEvent sorts them in.
            const Json& ej = (*it)[ei];
            std::string where = "events[" + std::to_string(ei) + "]";
            if (!ej.is_object()) r.Fail(where, "expected an object");
            r.Known(ej, {"time", "function", "arg"}, where);
            AnimationEvent e;
            if (!ej.contains("time")) r.Fail(where + ".time", "missing");
            e.time = r.Number(ej["time"], where + ".time");
            if (e.time < 0) r.Fail(where + ".time", "must not be negative");
            auto fn = ej.find("function");
            if (fn == ej.end() || !fn->is_string() || fn->get<std::string>().empty())
                r.Fail(where + ".function", "expected the name of an operation");
            e.function = fn->get<std::string>();
            if (auto a = ej.find("arg"); a != ej.end()) {
                // Arrays and objects are refused, since an argument is one simple value. An
                // explicit null passes this check and is converted like the others.
                if (!(a->is_string() || a->is_number() || a->is_boolean() || a->is_null())) {
                    r.Fail(where + ".arg", "expected a string, a number or a bool, got " + JsonText::Excerpt(*a));
                }
                e.arg = ArgFromJson(*a);
            }
            lastTime = std::max(lastTime, e.time);
            clip->AddEvent(std::move(e));
        }
    }

    // With the last key at 1.5 and an event at 2, the length defaults to 2. A stated 3 is kept,
    // leaving a second after the last event, and a stated 1.8 is refused because the event at 2
    // would lie beyond the end.
    clip->length_ = lastTime;
    if (auto it = j.find("length"); it != j.end()) {
        clip->length_ = r.Number(*it, "length");
        if (clip->length_ < 0) r.Fail("length", "must not be negative");
        if (clip->length_ < lastTime)
            r.Fail("length", "shorter than its last key or event (" + std::to_string(lastTime) + " s)");
    }
    return clip;
}

// The clip enters the cache only after everything has succeeded, so a failed load throws and the
// next call reads the file again. Callers with the same path share one clip object, and a change
// made to it shows for all of them.
AnimationClipPtr AnimationClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::filesystem::path file = ResourcePath::Find(path, {".json"});
    std::string text = ResourcePath::ReadFile(file);
    Json j;
    try {
        j = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw AssetError("animation clip '" + file.string() + "': not valid JSON (" + e.what() + ")");
    }
    // "clips/HeroSpawn" gives "HeroSpawn". Without a slash find_last_of returns npos, and npos + 1
    // wraps to 0, so the whole path is the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    AnimationClipPtr clip = FromJson(j, file.string(), name);
    // Only loaded clips get a path; Write depends on it to name the clip in a scene file.
    clip->path_ = path;
    cache[path] = clip;
    return clip;
}

// Clips still held elsewhere stay alive through their shared pointers. A later Load of the same
// path builds a new object, so old and new holders no longer share one.
void AnimationClip::ClearCache() { Cache().clear(); }

void FieldTraits<AnimationClipPtr>::Read(const Json& j, AnimationClipPtr& v, ReadContext& ctx) {
    ReadAssetPath(j, v, ctx, "a clip's resources path (\"clips/Name\")", &AnimationClip::Load);
}

Json FieldTraits<AnimationClipPtr>::Write(const AnimationClipPtr& v, WriteContext&) {
    if (!v) return nullptr;
    if (v->Path().empty()) return nullptr;  // made in code: no file to name
    return v->Path();
}

}  // namespace engine
