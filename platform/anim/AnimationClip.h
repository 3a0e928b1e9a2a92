#pragma once
// An animation clip: a length, a wrap mode, curves on properties of the animated
// object or of a descendant by name path, and events. Loaded once per resources
// path from a JSON file (clips/<name>.json):
//
//     {
//       "name": "HeroSpawn",                       (optional; default: the file name)
//       "length": 1.5,                             (optional; default: the last key or event)
//       "wrapMode": "once",                        once | loop | pingPong | clampForever
//       "curves": [
//         {"path": "Body", "property": "position", "interpolation": "linear",
//          "keys": [{"time": 0, "value": [0, 0]}, {"time": 1.5, "value": [300, 0]}]}
//       ],
//       "events": [{"time": 1.5, "function": "CallAni_Func", "arg": "Spawn_End"}]
//     }
//
// Properties and their values: position, scale, anchoredPosition, sizeDelta as
// [x, y] (z kept) or [x, y, z]; scale also as one number (uniform); rotation as
// a number (z degrees) or [x, y, z]; color as "#RRGGBB(AA)" or [r, g, b(, a)]
// (alpha kept without one); alpha and fillAmount as numbers; active as true or
// false. Colour, alpha and fill go to the object's UI graphic (image, text) or,
// without one, its sprite renderer. Interpolation: linear (default), constant
// (steps) or smooth; active always steps. An event's optional "arg" is a string,
// a whole number, a number or a bool.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Reflection.h"

namespace engine {

enum class WrapMode { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3 };

enum class ClipProperty { Position, Scale, Rotation, Color, Alpha, FillAmount, Active, AnchoredPosition, SizeDelta };

struct ClipCurve {
    std::string path;  // "" for the animated object itself, else "Child/Grandchild"
    ClipProperty property = ClipProperty::Position;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    Arg arg;
};

class AnimationClip {
public:
    // The clip at a resources path ("clips/HeroSpawn"), cached for the run.
    // Throws AssetError naming the file and the field at fault.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
    // Builds a clip from JSON; `source` names the file in error messages.
    static std::shared_ptr<AnimationClip> FromJson(const Json& j, const std::string& source,
                                                   const std::string& defaultName);
    static void ClearCache();

    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once)
        : name_(std::move(name)), length_(length), wrapMode_(wrap) {}

    const std::string& Name() const { return name_; }
    // The resources path it was loaded from; empty for clips made in code.
    const std::string& Path() const { return path_; }
    float Length() const { return length_; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    const std::vector<ClipCurve>& Curves() const { return curves_; }
    // Sorted by time (stable for equal times).
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Building in code.
    void AddCurve(ClipCurve curve) { curves_.push_back(std::move(curve)); }
    void AddEvent(AnimationEvent e);
    void SetLength(float length) { length_ = length; }
    void SetWrapMode(WrapMode wrap) { wrapMode_ = wrap; }

private:
    std::string name_;
    std::string path_;
    float length_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// A clip field: its resources path in scene files ("clips/HeroSpawn"), null for none.
template <>
struct FieldTraits<AnimationClipPtr> {
    static void Read(const Json& j, AnimationClipPtr& v, ReadContext& ctx);
    static Json Write(const AnimationClipPtr& v, WriteContext&);
};

}  // namespace engine
