#pragma once
// The world: every scene object of the running game, the loaded scenes,
// template prototypes, data assets and the engine services.
//
// Destroy and scene loads take effect at the end of the frame. Objects are
// created with their lifecycle run at once (Awake, OnEnable) and Start queued
// for before their first update.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldSystem.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this thread's game; throws when there is none.
    static World& Current();
    static World* TryCurrent();

    // --- objects
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
    // Copies an object tree with every component's stored fields; references
    // inside the tree point into the copy, references outside stay. With a parent
    // the copy keeps its local values under it; without, its world values.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject* Instantiate(const SceneObject& original, Vector3 position, Transform* parent = nullptr);
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* Instantiate(const T& original, Transform* parent = nullptr) {
        return static_cast<T*>(CopyOf(original, *Instantiate(*original.gameObject(), parent)));
    }
    // Deferred to the end of the frame: a scene object (with its children) or a component.
    void Destroy(Object* target);
    void Destroy(SceneObject* target) { Destroy(static_cast<Object*>(target)); }
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(SceneObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->IsPrototype() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->IsPrototype() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    // An active object by name, or by path from a root ("Canvas/Hud").
    SceneObject* Find(std::string_view nameOrPath) const;
    // Root objects of the loaded scenes in order (the active scene, then the kept ones).
    std::vector<SceneObject*> RootObjects(bool includeInactive = true) const;
    size_t ObjectCount() const { return objects_.size(); }

    // --- scenes, templates, data
    // Loads a scene file (resources path or file path) now, replacing nothing.
    // Throws SceneError naming the file, the object and the field.
    void LoadSceneNow(const std::string& path);
    void SetBuildScenes(std::vector<std::string> scenePaths);
    const std::vector<std::string>& BuildScenes() const { return buildScenes_; }
    // At the end of the frame: unloads the active scene and loads this one.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& path);
    int ActiveSceneBuildIndex() const { return activeBuildIndex_; }
    const std::string& ActiveScenePath() const { return activeScenePath_; }
    // The prototype of a template file (cached); Instantiate copies it.
    SceneObject* LoadTemplate(const std::string& path);
    // A data asset (cached for the run).
    Reflectable* LoadDataAsset(const std::string& path);
    template <class T>
    T* LoadDataAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadDataAsset(path));
    }
    // Writes a tree as scene JSON (the format the loader reads).
    Json Dump(const SceneObject& root) const;

    // --- services
    template <class T>
    T& GetSystem() {
        for (auto& [type, sys] : systems_) {
            if (type == typeid(T)) return static_cast<T&>(*sys);
        }
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        systems_.emplace_back(typeid(T), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& [type, sys] : systems_) {
            if (type == typeid(T)) return static_cast<T*>(sys.get());
        }
        return nullptr;
    }

    // --- the frame (called by the frame loop in its order)
    void BeginFrame() { ++frameCount_; }
    int FrameCount() const { return frameCount_; }
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunPhase(FramePhase phase);
    // Destroys, then a requested scene load.
    void RunEndOfFrame();
    bool InFixedStep() const { return inFixedStep_; }
    void SetInFixedStep(bool v) { inFixedStep_ = v; }

    // Runs a callback, logging what escapes it ("Update of X on 'Obj': ...").
    template <class F>
    static void Guard(const Object* who, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogEscape(who, what, e.what());
        } catch (...) {
            LogEscape(who, what, "unknown exception");
        }
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneLoader;

    SceneObject* NewObject(std::string name, bool rect, Transform* parent, int sceneId);
    void Register(Component* c);
    void Unregister(Component* c);
    void ActivateTree(SceneObject& root);
    void OnBecameActive(SceneObject& o);
    void OnBecameInactive(SceneObject& o);
    void ComponentAdded(Component& c);
    void CallAwakeEnable(Component& c);
    void CallDisable(Component& c);
    void QueueStart(Component& c);
    void DestroyNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void EraseObject(SceneObject& o);
    void ProcessDestroys();
    void UnloadActiveScene();
    void LoadSceneInto(const std::string& path, int sceneId);
    Component* CopyOf(const Component& original, SceneObject& copyRoot);
    void CompactLists();
    static void LogEscape(const Object* who, const char* what, const char* message);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> behaviours_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
    std::map<std::string, SceneObject*> templates_;
    std::unordered_set<std::string> templatesLoading_;
    std::map<std::string, std::unique_ptr<Reflectable>> dataAssets_;
    std::vector<std::string> buildScenes_;
    std::string pendingScene_;
    bool scenePending_ = false;
    int pendingBuildIndex_ = -1;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    int activeBuildIndex_ = -1;
    std::string activeScenePath_;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    bool buildingObjects_ = false;  // lifecycle held while a file or a copy is built
    bool compactNeeded_ = false;
    World* previous_ = nullptr;
};

// Shorthands for the current world.
inline SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
inline void Destroy(Object* target) { World::Current().Destroy(target); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
