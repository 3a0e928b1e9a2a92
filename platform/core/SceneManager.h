#pragma once
// The world's scenes, templates and data assets: the build list, the active
// scene, a scene load requested for the end of the frame, the cache of
// template prototypes and of data assets.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/ReflectContext.h"

namespace engine {

class World;
class SceneObject;
class Reflectable;

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Loads a scene file into the active scene now, replacing nothing.
    void LoadNow(const std::string& path);
    void SetBuildScenes(std::vector<std::string> scenePaths) { buildScenes_ = std::move(scenePaths); }
    // The build list file: {"scenes": ["scenes/Game", ...]}; AssetError naming the file and the entry.
    static std::vector<std::string> ReadBuildList(const std::filesystem::path& file);
    static constexpr const char* kBuildListPath = "scenes/BuildSettings";
    const std::vector<std::string>& BuildScenes() const { return buildScenes_; }
    // Requests, for the end of the frame, that the active scene be replaced.
    void Request(int buildIndex);
    void Request(const std::string& path);
    // The requested load, if any: unloads the active scene and loads the new one.
    void RunPendingLoad();

    int ActiveSceneId() const { return activeSceneId_; }
    int ActiveBuildIndex() const { return activeBuildIndex_; }
    const std::string& ActivePath() const { return activeScenePath_; }

    SceneObject* LoadTemplate(const std::string& path);
    Reflectable* LoadDataAsset(const std::string& path);
    // Drops the data assets (the world is going).
    void Clear();

private:
    int BuildIndexOf(const std::string& path) const;
    void LoadInto(const std::string& path, int sceneId);
    // A scene's "needsBuildScenes": [0, ...]: the build indexes it loads by number
    // must be in the build list (read from kBuildListPath when none is set) and
    // their scene files must exist, or the scene fails to load.
    void CheckNeededBuildScenes(const Json& doc, const std::filesystem::path& file);
    void UnloadActive();

    World& world_;
    std::map<std::string, SceneObject*> templates_;
    std::unordered_set<std::string> templatesLoading_;
    std::map<std::string, std::unique_ptr<Reflectable>> dataAssets_;
    std::vector<std::string> dataAssetsLoading_;  // the chain being read, to name a cycle
    std::vector<std::string> buildScenes_;
    std::string pendingScene_;
    bool scenePending_ = false;
    int pendingBuildIndex_ = -1;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    int activeBuildIndex_ = -1;
    std::string activeScenePath_;
};

}  // namespace engine
