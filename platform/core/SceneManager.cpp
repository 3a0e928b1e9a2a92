/*
 * Loads scenes into the world, replaces the active scene on request, and caches templates and data
 * assets by path. Request only records what to load; RunPendingLoad later unloads the old scene
 * and, like LoadNow, goes through LoadInto, which parses, checks the needed build scenes, builds
 * and then activates. Reading one asset can load further templates and data assets, so both
 * loaders re-enter themselves and keep track of the paths in progress to stop cycles.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/DataAsset.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/SceneLoader.h"
#include "platform/runtime/Log.h"

namespace engine {

// The comparison is by exact string and the last match wins: in {"A", "B", "A"} the path "A" gives
// 2. An unlisted path gives -1.
int SceneManager::BuildIndexOf(const std::string& path) const {
    int index = -1;
    for (size_t i = 0; i < buildScenes_.size(); ++i) {
        if (buildScenes_[i] == path) index = static_cast<int>(i);
    }
    return index;
}

void SceneManager::LoadNow(const std::string& path) {
    // Path and index are set before loading, so code that runs during activation already sees the
    // new values. The scene id stays the same, so the new objects join those of the active scene
    // and are unloaded with them.
    activeScenePath_ = path;
    activeBuildIndex_ = BuildIndexOf(path);
    LoadInto(path, activeSceneId_);
}

void SceneManager::Request(int buildIndex) {
    // A bad index is only logged, and a request made earlier stays in place.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " (" +
                   std::to_string(buildScenes_.size()) + " in the build list)");
        return;
    }
    // There is a single slot, so the last request before RunPendingLoad wins. The path is copied
    // now, and a later change of the build list does not affect it.
    scenePending_ = true;
    pendingBuildIndex_ = buildIndex;
    pendingScene_ = buildScenes_[static_cast<size_t>(buildIndex)];
}

void SceneManager::Request(const std::string& path) {
    scenePending_ = true;
    pendingScene_ = path;
    pendingBuildIndex_ = BuildIndexOf(path);
}

void SceneManager::RunPendingLoad() {
    if (!scenePending_) return;
    // The flag is cleared and the request copied before any other work, because callbacks during
    // unloading or loading may call Request again. Such a request then waits for the next
    // RunPendingLoad instead of being lost.
    scenePending_ = false;
    std::string path = pendingScene_;
    int index = pendingBuildIndex_;
    // Systems are told first, while the scene's objects still exist.
    world_.systems_.SceneUnloading();
    UnloadActive();
    world_.lifecycle_.ProcessDestroys();
    // Every replacement takes a new id, 2 for the first, so objects left from an earlier scene
    // never count as part of this one.
    int id = nextSceneId_++;
    activeSceneId_ = id;
    activeBuildIndex_ = index;
    activeScenePath_ = path;
    LoadInto(path, id);
}

void SceneManager::UnloadActive() {
    // Collected first, because destroying objects can change the list of roots being walked. Roots
    // with another scene id, such as template prototypes with -1, stay.
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : world_.objects_.Roots()) {
        if (r->SceneId() == activeSceneId_) doomed.push_back(r);
    }
    for (SceneObject* r : doomed) {
        if (r->IsAlive()) world_.lifecycle_.DestroyNow(*r);
    }
}

std::vector<std::string> SceneManager::ReadBuildList(const std::filesystem::path& file) {
    Json j = SceneLoader::ParseFile(file);
    // The order of the entries defines the build indexes: in ["scenes/Menu", "scenes/Game"] the
    // second has index 1. The object test is repeated below so that the iterator is used only when
    // it came from an object.
    auto it = j.is_object() ? j.find("scenes") : j.end();
    if (!j.is_object() || it == j.end() || !it->is_array()) {
        throw AssetError(file.string() + ": expected {\"scenes\": [\"scenes/Name\", ...]}");
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_string())
            throw AssetError(file.string() + ": scenes[" + std::to_string(i) + "] is not a scene path");
        out.push_back((*it)[i].get<std::string>());
    }
    return out;
}

void SceneManager::CheckNeededBuildScenes(const Json& doc, const std::filesystem::path& file) {
    // Runs before anything is built, so a scene that needs a missing one fails at load and not
    // later, when it requests that index.
    auto needed = doc.is_object() ? doc.find("needsBuildScenes") : doc.end();
    if (!doc.is_object() || needed == doc.end()) return;
    const std::string where = file.string() + ": needsBuildScenes: ";
    if (!needed->is_array()) throw SceneError(where + "expected an array of build indexes, got " + needed->dump());
    std::string listFile = "the build list set by the game";
    if (buildScenes_.empty()) {
        const std::filesystem::path list = ResourcePath::TryFind(kBuildListPath, {".json"});
        if (list.empty()) {
            throw SceneError(where + "the scene loads scenes by build index, but there is no build list (" +
                             (ResourcePath::Root() / kBuildListPath).string() + ".json)");
        }
        try {
            // The list read here is kept, so Request by index uses it from now on.
            buildScenes_ = ReadBuildList(list);
        } catch (const AssetError& e) {
            // Rethrown with the scene file in front, as the original message names only the build
            // list.
            throw SceneError(where + e.what());
        }
        listFile = list.string();
    }
    for (const Json& index : *needed) {
        if (!index.is_number_integer()) throw SceneError(where + "expected a build index, got " + index.dump());
        const auto i = index.get<long long>();
        // Compared in the wide signed type before the cast to size_t: with two scenes, 0 and 1
        // pass while -1 and 2 throw.
        if (i < 0 || i >= static_cast<long long>(buildScenes_.size())) {
            throw SceneError(where + "build index " + std::to_string(i) + " is not in " + listFile + " (" +
                             std::to_string(buildScenes_.size()) + " scenes)");
        }
        const std::string& scene = buildScenes_[static_cast<size_t>(i)];
        // A listed scene file (a test's scene) counts as it stands; a resources path is looked up.
        std::error_code ec;
        // An absolute ".json" path has to be tested directly, because TryFind throws on absolute
        // paths.
        const bool isFile =
            std::filesystem::path(scene).extension() == ".json" && std::filesystem::path(scene).is_absolute();
        if (isFile ? !std::filesystem::is_regular_file(scene, ec) : ResourcePath::TryFind(scene, {".json"}).empty()) {
            throw SceneError(where + "build index " + std::to_string(i) + " is '" + scene + "' (" + listFile +
                             "), and that scene does not exist");
        }
    }
}

void SceneManager::LoadInto(const std::string& path, int sceneId) {
    auto file = SceneLoader::ResolveFile(path);
    Json doc = SceneLoader::ParseFile(file);
    CheckNeededBuildScenes(doc, file);
    SceneLoader loader(world_, file, sceneId);
    auto roots = loader.BuildScene(doc);
    for (SceneObject* r : roots) {
        r->VisitTree(true, [](const SceneObject& o) {
            // New objects start with this flag true. It is cleared throughout the trees, inactive
            // subtrees included, so that ActivateTrees starts with every object inactive. The cast
            // is needed because VisitTree passes const references.
            const_cast<SceneObject&>(o).activeInHierarchy_ = false;
            return true;
        });
    }
    world_.lifecycle_.ActivateTrees(roots);
}

SceneObject* SceneManager::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end() && it->second->IsAlive()) return it->second;
    // Reached when template A uses B and B uses A again; without this test the loads would recurse
    // without end.
    if (templatesLoading_.count(path))
        throw SceneError("template '" + path + "' refers to itself through other templates");
    templatesLoading_.insert(path);
    try {
        auto file = SceneLoader::ResolveFile(path);
        Json doc = SceneLoader::ParseFile(file);
        // A negative scene id marks the tree as a prototype. It is never passed to ActivateTrees
        // here, and UnloadActive does not match it.
        SceneLoader loader(world_, file, -1);
        SceneObject* root = loader.BuildTemplate(doc);
        templates_[path] = root;
        templatesLoading_.erase(path);
        return root;
    } catch (...) {
        // Removed on failure too, or a second attempt would be reported as a cycle.
        templatesLoading_.erase(path);
        throw;
    }
}

Reflectable* SceneManager::LoadDataAsset(const std::string& path) {
    if (auto it = dataAssets_.find(path); it != dataAssets_.end()) return it->second.get();
    // The chain is ordered so that the message can show the loop: with S, A, B being read and A
    // requested again, it says 'A' -> 'B' -> 'A' and leaves out S, which only led there.
    if (auto at = std::find(dataAssetsLoading_.begin(), dataAssetsLoading_.end(), path);
        at != dataAssetsLoading_.end()) {
        std::string cycle;
        for (auto it = at; it != dataAssetsLoading_.end(); ++it) cycle += "'" + *it + "' -> ";
        throw SceneError("data asset '" + path + "' refers to itself: " + cycle + "'" + path + "'");
    }
    dataAssetsLoading_.push_back(path);
    // Takes the path off the chain on return and on every throw. Nested loads remove their own
    // entries first, so the last entry is always this call's.
    struct Pop {
        std::vector<std::string>& chain;
        ~Pop() { chain.pop_back(); }
    } pop{dataAssetsLoading_};
    auto file = SceneLoader::ResolveFile(path);
    Json doc = SceneLoader::ParseFile(file);
    ReadContext ctx;
    ctx.file = file.string();
    ctx.resolveTemplate = [this](const std::string& p) -> Object* { return LoadTemplate(p); };
    ctx.resolveAsset = [this](const std::string& p) -> Object* { return LoadDataAsset(p); };
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        throw SceneError(ctx.file + ": a data asset needs a \"type\"");
    }
    std::string type = doc["type"].get<std::string>();
    ctx.component = type;
    if (!TypeRegistry::Has(type) || TypeRegistry::IsComponent(type)) ctx.Fail("unknown data asset type");
    std::unique_ptr<Reflectable> asset = TypeRegistry::Create(type);
    // The registry also creates types that are neither components nor data assets, so the result
    // has to be checked by cast.
    auto* data = dynamic_cast<DataAsset*>(asset.get());
    if (!data) ctx.Fail("'" + type + "' is not a data asset type");
    data->assetPath_ = path;
    JsonReadVisitor v(doc, ctx);
    asset->Accept(v);
    v.CheckUnknown({"type"});
    // Ids belong to the objects of one scene or template file. None are built here, so a recorded
    // reference could never be resolved.
    if (!ctx.fixups.empty())
        throw SceneError(ctx.fixups.front().where + ": a data asset cannot refer to scene objects by id");
    ctx.RunChecks();
    // Taken before the move, which leaves asset null. The entry is stored only after all checks
    // have passed, so a failed asset is read again on the next call.
    Reflectable* raw = asset.get();
    dataAssets_[path] = std::move(asset);
    return raw;
}

// Ends the life of every pointer LoadDataAsset has returned. templates_ owns nothing; its objects
// belong to the world.
void SceneManager::Clear() { dataAssets_.clear(); }

}  // namespace engine
