#include "platform/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/Log.h"

namespace engine {
namespace {
thread_local World* currentWorld = nullptr;

void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform()->Children()) CollectTree(*c->gameObject(), out);
}
}  // namespace

World::World() : previous_(currentWorld) { currentWorld = this; }

World::~World() {
    // Quit: every live component hears OnDisable and OnDestroy, then everything goes.
    std::vector<SceneObject*> roots = roots_;
    for (SceneObject* r : roots) {
        if (r->IsPrototype()) continue;
        if (r->ActiveInHierarchy()) OnBecameInactive(*r);
    }
    std::vector<SceneObject*> all;
    for (auto& o : objects_) all.push_back(o.get());
    for (SceneObject* o : all) {
        for (auto& c : o->components_) {
            for (auto& [type, sys] : systems_) sys->OnComponentDestroyed(*c);
            if (c->awoken_ && !o->IsPrototype()) Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    behaviours_.clear();
    pendingStart_.clear();
    roots_.clear();
    objects_.clear();
    dataAssets_.clear();
    while (!systems_.empty()) systems_.pop_back();
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no world is running");
    return *currentWorld;
}

World* World::TryCurrent() { return currentWorld; }

void World::LogEscape(const Object* who, const char* what, const char* message) {
    Log::Error(std::string(what) + " of " + (who ? who->DebugName() : std::string("?")) + ": " + message);
}

// --- creation

SceneObject* World::NewObject(std::string name, bool rect, Transform* parent, int sceneId) {
    std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name), rect));
    SceneObject* raw = o.get();
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->object_ = raw;
    t->awoken_ = true;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(o));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->sceneId_ = parent->gameObject()->SceneId();
    } else {
        roots_.push_back(raw);
        raw->sceneId_ = sceneId;
    }
    // Active flags are set without callbacks; the caller runs the lifecycle.
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    raw->activeInHierarchy_ = raw->activeSelf_ && parentActive && !raw->IsPrototype();
    return raw;
}

SceneObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
    SceneObject* o = NewObject(std::move(name), rect, parent, activeSceneId_);
    if (o->activeInHierarchy_) o->wasActivated_ = true;
    return o;
}

void World::Register(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;
    c->listIndex_ = behaviours_.size();
    behaviours_.push_back(c);
}

void World::Unregister(Component* c) {
    if (c->listIndex_ < behaviours_.size() && behaviours_[c->listIndex_] == c) behaviours_[c->listIndex_] = nullptr;
    c->listIndex_ = SIZE_MAX;
    compactNeeded_ = true;
}

void World::ComponentAdded(Component& c) {
    Register(&c);
    if (buildingObjects_) return;
    if (c.object_->activeInHierarchy_) CallAwakeEnable(c);
}

void World::CallAwakeEnable(Component& c) {
    if (c.destroyPending_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(&c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.enabledCalled_ && !c.destroyPending_) {
        c.enabledCalled_ = true;
        Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    }
    QueueStart(c);
}

void World::CallDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_ || !c.enabled_ || dynamic_cast<Transform*>(&c)) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

void World::ActivateTree(SceneObject& root) {
    // Flags first for the whole subtree, then the callbacks, parents first.
    std::vector<SceneObject*> became;
    auto mark = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        bool now = o.activeSelf_ && parentActive && !o.IsPrototype();
        if (now && !o.activeInHierarchy_) {
            o.activeInHierarchy_ = true;
            became.push_back(&o);
        } else if (!now) {
            return;
        }
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject(), true);
    };
    Transform* parent = root.transform_->Parent();
    mark(mark, root, parent ? parent->gameObject()->activeInHierarchy_ : true);
    for (SceneObject* o : became) {
        if (!o->activeInHierarchy_ || !o->IsAlive()) continue;
        o->wasActivated_ = true;
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!o->activeInHierarchy_) break;
            CallAwakeEnable(*c);
        }
    }
}

void World::OnBecameInactive(SceneObject& root) {
    std::vector<SceneObject*> left;
    auto mark = [&](auto& self, SceneObject& o) -> void {
        if (!o.activeInHierarchy_) return;
        o.activeInHierarchy_ = false;
        left.push_back(&o);
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject());
    };
    mark(mark, root);
    for (SceneObject* o : left) {
        for (auto& [type, sys] : systems_) sys->OnObjectDeactivated(*o);
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) CallDisable(*c);
    }
}

// --- copies

SceneObject* World::Instantiate(const SceneObject& original, Transform* parent) {
    if (!original.IsAlive()) throw std::invalid_argument("Instantiate of a destroyed object");
    RemapContext ctx;
    std::vector<std::pair<Reflectable*, Reflectable*>> pairs;
    bool wasBuilding = buildingObjects_;
    buildingObjects_ = true;
    int sceneId = parent ? parent->gameObject()->SceneId() : activeSceneId_;
    auto copy = [&](auto& self, const SceneObject& src, Transform* under, bool isRoot) -> SceneObject* {
        SceneObject* dst = NewObject(isRoot ? src.name + "(Clone)" : src.name,
                                     dynamic_cast<RectTransform*>(src.transform_) != nullptr, under, sceneId);
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        ctx.map[&src] = dst;
        ctx.map[src.transform_] = dst->transform_;
        pairs.emplace_back(src.transform_, dst->transform_);
        for (auto& c : src.components_) {
            if (c.get() == src.transform_ || c->destroyPending_) continue;
            std::unique_ptr<Reflectable> made = c->NewOfSameType();
            auto* comp = dynamic_cast<Component*>(made.get());
            if (!comp) {
                Log::Error("Instantiate: " + c->DebugName() + " cannot be copied (no default constructor)");
                continue;
            }
            made.release();
            dst->Attach(std::unique_ptr<Component>(comp));
            ctx.map[c.get()] = comp;
            pairs.emplace_back(c.get(), comp);
        }
        for (Transform* child : src.transform_->Children()) self(self, *child->gameObject(), dst->transform_, false);
        return dst;
    };
    SceneObject* root = copy(copy, original, parent, true);
    for (auto& [src, dst] : pairs) {
        CollectVisitor collect;
        src->Accept(collect);
        AssignVisitor assign(collect.fields, ctx);
        dst->Accept(assign);
    }
    if (!parent) {
        root->transform_->SetPosition(original.transform_->Position());
        root->transform_->SetRotation(original.transform_->Rotation());
        root->transform_->SetLocalScale(original.transform_->LossyScale());
    }
    buildingObjects_ = wasBuilding;
    // Fresh flags for the copy, then its lifecycle.
    auto clear = [&](auto& self, SceneObject& o) -> void {
        o.activeInHierarchy_ = false;
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject());
    };
    clear(clear, *root);
    if (!wasBuilding) ActivateTree(*root);
    return root;
}

SceneObject* World::Instantiate(const SceneObject& original, Vector3 position, Transform* parent) {
    SceneObject* o = Instantiate(original, parent);
    o->transform_->SetPosition(position);
    return o;
}

Component* World::CopyOf(const Component& original, SceneObject& copyRoot) {
    // The copy keeps the order of the original's live components.
    size_t index = 0;
    for (auto& c : original.gameObject()->components_) {
        if (c.get() == &original) break;
        if (!c->destroyPending_) ++index;
    }
    return index < copyRoot.components_.size() ? copyRoot.components_[index].get() : nullptr;
}

// --- destroy

void World::Destroy(Object* target) {
    if (!target || !target->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        if (o->destroyPending_) return;
        o->destroyPending_ = true;
        destroyQueue_.emplace_back(o);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroy: the Transform of '" + c->gameObject()->PathName() +
                       "' cannot be destroyed; destroy the object instead");
            return;
        }
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
        destroyQueue_.emplace_back(c);
        return;
    }
    Log::Error("Destroy: " + target->DebugName() + " is not a scene object or a component");
}

void World::DestroyNow(SceneObject& root) {
    if (root.activeInHierarchy_) OnBecameInactive(root);
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            for (auto& [type, sys] : systems_) sys->OnComponentDestroyed(*c);
            if (c->awoken_ && !dynamic_cast<Transform*>(c.get()) && !o->IsPrototype()) {
                Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    }
    // OnDestroy may have moved things; detach the root from what holds it now.
    root.transform_->Detach();
    for (SceneObject* o : tree) EraseObject(*o);
}

void World::EraseObject(SceneObject& o) {
    compactNeeded_ = true;
    for (auto& c : o.components_) {
        c->destroyPending_ = true;
        Unregister(c.get());
    }
    size_t i = o.worldIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->worldIndex_ = i;
    }
    objects_.pop_back();
    owned.reset();
}

void World::DestroyComponentNow(Component& c) {
    SceneObject& o = *c.object_;
    CallDisable(c);
    for (auto& [type, sys] : systems_) sys->OnComponentDestroyed(c);
    if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    Unregister(&c);
    auto& list = o.components_;
    for (auto ci = list.begin(); ci != list.end(); ++ci) {
        if (ci->get() == &c) {
            std::unique_ptr<Component> owned = std::move(*ci);
            list.erase(ci);
            owned.reset();
            break;
        }
    }
}

void World::ProcessDestroys() {
    for (int guard = 0; !destroyQueue_.empty() && guard < 1000; ++guard) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        // Objects whose ancestor is also queued go with that ancestor.
        for (auto& target : queue) {
            auto* o = dynamic_cast<SceneObject*>(target.Get());
            if (!o) continue;
            bool underQueued = false;
            for (Transform* p = o->transform_->Parent(); p; p = p->Parent()) {
                if (p->gameObject()->destroyPending_) underQueued = true;
            }
            if (!underQueued) DestroyNow(*o);
        }
        // Components of objects destroyed above are gone with them.
        for (auto& target : queue) {
            if (auto* c = dynamic_cast<Component*>(target.Get())) DestroyComponentNow(*c);
        }
    }
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object->transform_->Root()->gameObject();
    if (root != object) {
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root '" + root->name + "'");
    }
    root->sceneId_ = 0;
}

void World::CompactLists() {
    if (!compactNeeded_) return;
    compactNeeded_ = false;
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
}

// --- the frame

void World::RunPendingStarts() {
    for (int round = 0; !pendingStart_.empty() && round < 100; ++round) {
        std::vector<Ref<Component>> list;
        list.swap(pendingStart_);
        for (auto& ref : list) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_) continue;
            if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again when enabled
            c->started_ = true;
            Guard(c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunFixedUpdate() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); });
    }
}

void World::RunUpdate() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        Guard(c, "Update", [&] { c->Update(); });
    }
}

void World::RunLateUpdate() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void World::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        WorldSystem* sys = systems_[i].second.get();
        try {
            sys->OnPhase(phase);
        } catch (const std::exception& e) {
            Log::Error(std::string("engine service failed: ") + e.what());
        }
    }
}

void World::RunEndOfFrame() {
    ProcessDestroys();
    CompactLists();
    if (scenePending_) {
        scenePending_ = false;
        std::string path = pendingScene_;
        int index = pendingBuildIndex_;
        for (auto& [type, sys] : systems_) sys->OnSceneUnloading();
        UnloadActiveScene();
        ProcessDestroys();
        CompactLists();
        int id = nextSceneId_++;
        activeSceneId_ = id;
        activeBuildIndex_ = index;
        activeScenePath_ = path;
        LoadSceneInto(path, id);
    }
}

void World::UnloadActiveScene() {
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : roots_) {
        if (r->sceneId_ == activeSceneId_) doomed.push_back(r);
    }
    for (SceneObject* r : doomed) {
        if (r->IsAlive()) DestroyNow(*r);
    }
}

void World::SetBuildScenes(std::vector<std::string> scenePaths) { buildScenes_ = std::move(scenePaths); }

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " (" +
                   std::to_string(buildScenes_.size()) + " in the build list)");
        return;
    }
    scenePending_ = true;
    pendingBuildIndex_ = buildIndex;
    pendingScene_ = buildScenes_[static_cast<size_t>(buildIndex)];
}

void World::LoadScene(const std::string& path) {
    scenePending_ = true;
    pendingScene_ = path;
    pendingBuildIndex_ = -1;
    for (size_t i = 0; i < buildScenes_.size(); ++i) {
        if (buildScenes_[i] == path) pendingBuildIndex_ = static_cast<int>(i);
    }
}

void World::LoadSceneNow(const std::string& path) {
    activeScenePath_ = path;
    activeBuildIndex_ = -1;
    for (size_t i = 0; i < buildScenes_.size(); ++i) {
        if (buildScenes_[i] == path) activeBuildIndex_ = static_cast<int>(i);
    }
    LoadSceneInto(path, activeSceneId_);
}

// --- finding

SceneObject* World::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (SceneObject* r : roots_) {
            if (r->IsPrototype() || !r->activeInHierarchy_ || r->name != first) continue;
            if (Transform* t = r->transform_->Find(nameOrPath.substr(slash + 1))) {
                if (t->gameObject()->activeInHierarchy_) return t->gameObject();
            }
        }
        return nullptr;
    }
    for (SceneObject* r : roots_) {
        if (r->IsPrototype()) continue;
        SceneObject* found = nullptr;
        r->VisitTree(false, [&](const SceneObject& o) {
            if (o.name == nameOrPath) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> World::RootObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (SceneObject* r : roots_) {
        if (r->IsPrototype() || r->destroyPending_) continue;
        if (!includeInactive && !r->activeInHierarchy_) continue;
        if (r->sceneId_ == activeSceneId_) out.push_back(r);
    }
    for (SceneObject* r : roots_) {
        if (r->IsPrototype() || r->destroyPending_) continue;
        if (!includeInactive && !r->activeInHierarchy_) continue;
        if (r->sceneId_ != activeSceneId_) out.push_back(r);
    }
    return out;
}

}  // namespace engine
