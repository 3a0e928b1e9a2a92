#pragma once
// The world: every scene object of the running game, the loaded scenes,
// template prototypes, data assets and the engine services.
//
// Destroy and scene loads take effect at the end of the frame. Objects are
// created with their lifecycle run at once (Awake, OnEnable) and Start queued
// for before their first update.
//
// World is the one entry point; its work is done by its parts:
//   ObjectRegistry   object storage, roots, finding
//   ObjectLifecycle  Awake/OnEnable/Start, the behaviour hooks, OnDisable, destroys
//   SceneManager     build list, active scene, scene loads, templates, data assets
//   SystemRegistry   the engine services and their frame phases
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/ObjectLifecycle.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SystemRegistry.h"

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
    requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
        return static_cast<T*>(CopyOf(original, *Instantiate(*original.gameObject(), parent)));
    }
    // Deferred to the end of the frame: a scene object (with its children) or a component.
    void Destroy(Object* target) { lifecycle_.Destroy(target); }
    void Destroy(SceneObject* target) { Destroy(static_cast<Object*>(target)); }
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(SceneObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_.All()) {
            if (o->IsPrototype() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_.All()) {
            if (o->IsPrototype() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    // An active object by name, or by path from a root ("Canvas/Hud").
    SceneObject* Find(std::string_view nameOrPath) const { return objects_.Find(nameOrPath); }
    // Root objects of the loaded scenes in order (the active scene, then the kept ones).
    std::vector<SceneObject*> RootObjects(bool includeInactive = true) const {
        return objects_.RootObjects(includeInactive, scenes_.ActiveSceneId());
    }
    size_t ObjectCount() const { return objects_.All().size(); }

    // --- scenes, templates, data
    // Loads a scene file (resources path or file path) now, replacing nothing.
    // Throws SceneError naming the file, the object and the field.
    void LoadSceneNow(const std::string& path) { scenes_.LoadNow(path); }
    void SetBuildScenes(std::vector<std::string> scenePaths) { scenes_.SetBuildScenes(std::move(scenePaths)); }
    const std::vector<std::string>& BuildScenes() const { return scenes_.BuildScenes(); }
    // At the end of the frame: unloads the active scene and loads this one.
    void LoadScene(int buildIndex) { scenes_.Request(buildIndex); }
    void LoadScene(const std::string& path) { scenes_.Request(path); }
    int ActiveSceneBuildIndex() const { return scenes_.ActiveBuildIndex(); }
    const std::string& ActiveScenePath() const { return scenes_.ActivePath(); }
    // The prototype of a template file (cached); Instantiate copies it.
    SceneObject* LoadTemplate(const std::string& path) { return scenes_.LoadTemplate(path); }
    // A data asset (cached for the run).
    Reflectable* LoadDataAsset(const std::string& path) { return scenes_.LoadDataAsset(path); }
    template <class T>
    T* LoadDataAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadDataAsset(path));
    }
    // Writes a tree as scene JSON (the format the loader reads).
    Json Dump(const SceneObject& root) const;

    // --- services
    // The world's service of this type, created on first use.
    template <class T>
    T& GetSystem() {
        return systems_.Get<T>(*this);
    }
    template <class T>
    T* FindSystem() const {
        return systems_.Find<T>();
    }

    // --- the frame (called by the frame loop in its order)
    void BeginFrame() { ++frameCount_; }
    int FrameCount() const { return frameCount_; }
    void RunPendingStarts() { lifecycle_.RunPendingStarts(); }
    void RunFixedUpdate() {
        lifecycle_.RunBehaviours(&Component::FixedUpdate, "FixedUpdate", FrameHookSet::kFixedUpdate);
    }
    void RunUpdate() { lifecycle_.RunBehaviours(&Component::Update, "Update", FrameHookSet::kUpdate); }
    void RunLateUpdate() { lifecycle_.RunBehaviours(&Component::LateUpdate, "LateUpdate", FrameHookSet::kLateUpdate); }
    void RunPhase(FramePhase phase) { systems_.RunPhase(phase); }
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
    friend class ObjectLifecycle;
    friend class SceneManager;

    Component* CopyOf(const Component& original, SceneObject& copyRoot);
    static void LogEscape(const Object* who, const char* what, const char* message);

    // Declared in the order they are made; the destructor takes them down itself.
    SystemRegistry systems_;
    ObjectRegistry objects_;
    ObjectLifecycle lifecycle_;
    SceneManager scenes_;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    World* previous_ = nullptr;
};

// Shorthands for the current world.
inline SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
inline void Destroy(Object* target) { World::Current().Destroy(target); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
