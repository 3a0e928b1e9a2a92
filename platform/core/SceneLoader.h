#pragma once
// Builds objects from scene and template files.
//
// A scene file is {"objects": [object...]}, a template file {"object": object}:
//   {"id": 1, "name": "Hero", "active": true, "tag": "Character", "layer": 0,
//    "rect": false,
//    "transform": {"localPosition": [x, y, z], "localEulerAngles": [...], "localScale": [...],
//                  "anchorMin": [...], "anchorMax": [...], "pivot": [...],
//                  "anchoredPosition": [...], "sizeDelta": [...]},
//    "components": [{"type": "Hero_Script", "enabled": true, "<field>": value, ...}],
//    "children": [object...]}
// Ids are unique in a file; a reference names one ({"ref": id}). Every error
// names the file, the object, the component and the field.
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/World.h"

namespace engine {

class SceneLoader {
public:
    SceneLoader(World& world, std::filesystem::path file, int sceneId);
    // Builds every object of a scene document; returns the roots.
    std::vector<SceneObject*> BuildScene(const Json& doc);
    // Builds the one object tree of a template document.
    SceneObject* BuildTemplate(const Json& doc);

    // "scenes/Game" (resources path) or an existing ".json" file path.
    static std::filesystem::path ResolveFile(const std::string& path);
    static Json ParseFile(const std::filesystem::path& file);

private:
    SceneObject* BuildObject(const Json& j, Transform* parent);
    // Runs the build with the lifecycle held; on failure what it built goes.
    void Build(const std::function<void()>& build);
    void ResolveFixups();
    void DiscardBuilt();

    World& world_;
    std::filesystem::path file_;
    int sceneId_;
    ReadContext ctx_;
    std::unordered_map<int64_t, SceneObject*> ids_;
    std::vector<SceneObject*> roots_;
    std::vector<Ref<SceneObject>> builtRoots_;  // every root begun, finished or not
};

}  // namespace engine
