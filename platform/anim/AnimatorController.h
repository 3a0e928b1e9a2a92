#pragma once
// A state machine of clips for the animator, loaded once per resources path from
// a JSON file (animators/<name>.json):
//
//     {"layers": [{
//         "name": "Base", "defaultState": "Normal",
//         "states": [{"name": "Normal", "clip": "clips/BtnNormal", "speed": 1, "tag": "Idle"},
//                    {"name": "Press", "clip": "clips/BtnPress"}],
//         "transitions": [{"from": "*", "to": "Press", "trigger": "Press"},
//                         {"from": "Press", "to": "Normal", "atEnd": true}]}]}
//
// A transition from "*" leaves any state. It fires when its trigger is set (and
// consumes it) and, with "atEnd", once the state's clip has played to its end;
// one of the two is required. A state without a clip holds no pose. The default
// state is the first one unless named.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct AnimatorStateDef {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
    std::string tag;
};

struct AnimatorTransitionDef {
    int from = -1;  // -1: any state
    int to = 0;
    std::string trigger;
    bool atEnd = false;
};

struct AnimatorLayerDef {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    int Find(const std::string& state) const;
};

class AnimatorController {
public:
    // Throws AssetError naming the file and the field at fault.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    static std::shared_ptr<AnimatorController> FromJson(const Json& j, const std::string& source);

    const std::string& Path() const { return path_; }
    const std::vector<AnimatorLayerDef>& Layers() const { return layers_; }
    void AddLayer(AnimatorLayerDef layer) { layers_.push_back(std::move(layer)); }
    bool UsesTrigger(const std::string& trigger) const;

private:
    std::string path_;
    std::vector<AnimatorLayerDef> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

// A controller field: its resources path in scene files ("animators/Button").
template <>
struct FieldTraits<AnimatorControllerPtr> {
    static void Read(const Json& j, AnimatorControllerPtr& v, ReadContext& ctx);
    static Json Write(const AnimatorControllerPtr& v, WriteContext&);
};

}  // namespace engine
