/*
 * Decides when components get Awake, OnEnable, Start, the frame hooks, OnDisable and OnDestroy.
 * Activation sets the flags of whole subtrees before it calls anything; Start waits in a queue
 * until RunPendingStarts, and Destroy just marks and queues until ProcessDestroys. Live components
 * sit in one list sorted by instance id, which RunBehaviours walks. Since callbacks may enable,
 * disable or destroy things, the code sets its flags before calling out and doesn't insert into or
 * erase from that list during a walk.
 */
#include "platform/core/ObjectLifecycle.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {
// Parents come before their children, root first.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform()->Children()) CollectTree(*c->gameObject(), out);
}

// A copy of the pointers, so a callback that adds a component doesn't upset the caller's loop.
std::vector<Component*> ComponentsOf(SceneObject& o) {
    std::vector<Component*> out;
    for (auto& c : o.Components()) out.push_back(c.get());
    return out;
}
}  // namespace

// --- the components taking part in the frame

namespace {
bool IsTransform(const Component& c) { return c.gameObject()->transform() == &c; }

uint8_t FrameHooksOf(const Component& c) {
    FrameHookSet h = c.FrameHooks();
    // The hook set counts just for the exact type it was declared for. A subclass that inherits it
    // may override further hooks, so it gets all of them.
    if (!h.type || *h.type != typeid(c)) return FrameHookSet::kAll;
    return h.hooks;
}
}  // namespace

void ObjectLifecycle::Join(Component& c) {
    // Inserting now would shift the entries under the running walk; the component waits and is
    // first called in a later one.
    if (walking_ > 0) {
        joining_.push_back(&c);
    } else {
        Insert(c);
    }
}

void ObjectLifecycle::Insert(Component& c) {
    uint64_t id = c.InstanceId();
    uint8_t hooks = FrameHooksOf(c);
    // The usual case: a new component has the highest id and goes at the end without a search.
    if (behaviours_.empty() || behaviours_.back().id < id) {
        behaviours_.push_back({id, &c, hooks});
        return;
    }
    auto it = std::lower_bound(behaviours_.begin(), behaviours_.end(), id,
                               [](const Behaviour& b, uint64_t v) { return b.id < v; });
    // The component left and came back before the list was compacted, so its emptied entry is used
    // again. Otherwise it goes in by id: 5 lands between 3 and 7.
    if (it != behaviours_.end() && it->id == id) {
        it->component = &c;
        it->hooks = hooks;
    } else {
        behaviours_.insert(it, {id, &c, hooks});
    }
}

void ObjectLifecycle::Leave(Component& c) {
    // It may have joined and left within one walk; a pointer left here would be inserted after the
    // walk.
    std::erase(joining_, &c);
    uint64_t id = c.InstanceId();
    auto it = std::lower_bound(behaviours_.begin(), behaviours_.end(), id,
                               [](const Behaviour& b, uint64_t v) { return b.id < v; });
    if (it != behaviours_.end() && it->id == id) {
        // Emptied, not erased, so the indices of a running walk stay valid; CompactLists removes
        // it later.
        it->component = nullptr;
        compactNeeded_ = true;
    }
}

void ObjectLifecycle::CompactLists() {
    if (!compactNeeded_ || walking_ > 0) return;
    compactNeeded_ = false;
    std::erase_if(behaviours_, [](const Behaviour& b) { return b.component == nullptr; });
}

// OnEnable is about to run: the component joins the frame and the services hear of it.
void ObjectLifecycle::MarkLive(Component& c) {
    // Set before OnEnable runs, so enabling again from inside it doesn't call it twice, and
    // disabling from inside it does get its OnDisable.
    c.enabledCalled_ = true;
    if (IsTransform(c)) return;
    Join(c);
    world_.systems_.ComponentEnabled(c);
}

// --- callbacks

void ObjectLifecycle::ComponentAdded(Component& c) {
    // While building_ is set nothing is called here; such components get their callbacks when
    // their object is activated.
    if (building_) return;
    if (c.object_->activeInHierarchy_) CallAwakeEnable(c);
}

void ObjectLifecycle::EnabledChanged(Component& c) {
    if (c.enabled_) {
        if (!c.enabledCalled_) {
            MarkLive(c);
            World::Guard(&c, "OnEnable", [&] { c.OnEnable(); });
        }
        // Also needed for a component whose queued Start was dropped because it was disabled at
        // the time.
        QueueStart(c);
    } else {
        CallDisable(c);
    }
}

void ObjectLifecycle::CallAwakeEnable(Component& c) {
    if (c.destroyPending_) return;
    if (!c.awoken_) {
        // Set first and not cleared here, so Awake runs once however often the object is switched
        // off and on. A disabled component gets Awake too, but no OnEnable.
        c.awoken_ = true;
        World::Guard(&c, "Awake", [&] { c.Awake(); });
    }
    // All of it is tested after Awake, which may have disabled the component, deactivated its
    // object or asked for its destruction.
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.enabledCalled_ && !c.destroyPending_) {
        MarkLive(c);
        World::Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    }
    QueueStart(c);
}

void ObjectLifecycle::CallDisable(Component& c) {
    // OnDisable answers an earlier OnEnable: a component that wasn't enabled gets none, and a
    // second call does nothing.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (!IsTransform(c)) {
        // Out of the frame before OnDisable runs, so no hook reaches it afterwards.
        Leave(c);
        world_.systems_.ComponentDisabled(c);
    }
    World::Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void ObjectLifecycle::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_ || !c.enabled_ || dynamic_cast<Transform*>(&c)) return;
    c.startQueued_ = true;
    // Held as a Ref, which reads null if the component dies before its Start.
    pendingStart_.emplace_back(&c);
}

void ObjectLifecycle::ActivateTree(SceneObject& root) { ActivateTrees({&root}); }

void ObjectLifecycle::ActivateTrees(const std::vector<SceneObject*>& roots) {
    // Flags first for every subtree, then the callbacks, in order, parents first:
    // an Awake of a loaded scene sees every other active object of it active.
    std::vector<SceneObject*> became;
    auto mark = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        // An object is active when it and all its ancestors are switched on. Below one that is off
        // the walk stops: with A on, B off and C under B, just A is marked.
        bool now = o.activeSelf_ && parentActive && !o.IsPrototype();
        if (now && !o.activeInHierarchy_) {
            o.activeInHierarchy_ = true;
            became.push_back(&o);
        } else if (!now) {
            return;
        }
        // Also reached for an object that was active already, since inactive objects may have been
        // attached below it.
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject(), true);
    };
    for (SceneObject* root : roots) {
        if (!root || !root->IsAlive()) continue;
        Transform* parent = root->transform_->Parent();
        // A root without a parent counts as having an active one.
        mark(mark, *root, parent ? parent->gameObject()->activeInHierarchy_ : true);
    }
    for (SceneObject* o : became) {
        // A callback of an earlier object may have deactivated this one since it was marked.
        if (!o->activeInHierarchy_ || !o->IsAlive()) continue;
        o->wasActivated_ = true;
        for (Component* c : ComponentsOf(*o)) {
            // One component's callback can switch the object off; the remaining ones then get
            // nothing until it is active again.
            if (!o->activeInHierarchy_) break;
            CallAwakeEnable(*c);
        }
    }
}

void ObjectLifecycle::Deactivate(SceneObject& root) {
    std::vector<SceneObject*> left;
    auto mark = [&](auto& self, SceneObject& o) -> void {
        // Nothing below an inactive object is active, so the walk can stop here.
        if (!o.activeInHierarchy_) return;
        o.activeInHierarchy_ = false;
        left.push_back(&o);
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject());
    };
    mark(mark, root);
    // The flags of the whole subtree are already cleared, so an OnDisable sees all of it inactive.
    // For each object the services hear first, then its components.
    for (SceneObject* o : left) {
        world_.systems_.ObjectDeactivated(*o);
        for (Component* c : ComponentsOf(*o)) CallDisable(*c);
    }
}

// --- the frame

void ObjectLifecycle::RunPendingStarts() {
    // A Start may queue further ones, which run in the next round of the same call. After 100
    // rounds the rest wait for the next call, so components that keep creating others can't hang
    // the frame.
    for (int round = 0; !pendingStart_.empty() && round < 100; ++round) {
        std::vector<Ref<Component>> list;
        list.swap(pendingStart_);
        for (auto& ref : list) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the tests below, so a component skipped now can be queued again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_) continue;
            if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again when enabled
            c->started_ = true;
            World::Guard(c, "Start", [&] { c->Start(); });
        }
    }
}

// Calls one hook on the started and enabled components of active objects, in order of instance id,
// so older ones come first. Walks may nest; walking_ counts them.
void ObjectLifecycle::RunBehaviours(void (Component::*hook)(), const char* hookName, uint8_t bit) {
    ++walking_;
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        // Skips components that don't use this hook without touching the component itself.
        if (!(behaviours_[i].hooks & bit)) continue;
        Component* c = behaviours_[i].component;
        // Tested at each step, because a hook called earlier in this walk may have disabled or
        // removed this component.
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        World::Guard(c, hookName, [&] { (c->*hook)(); });
    }
    // Just the outermost walk may insert those who joined meanwhile; an inner one would shift the
    // entries of the outer.
    if (--walking_ == 0) {
        std::vector<Component*> joined;
        joined.swap(joining_);
        for (Component* c : joined) Insert(*c);
    }
}

// --- destroy

void ObjectLifecycle::Destroy(Object* target) {
    if (!target || !target->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        if (o->destroyPending_) return;
        // Marks it so that a second Destroy isn't queued. The object stays usable until
        // ProcessDestroys runs.
        o->destroyPending_ = true;
        destroyQueue_.emplace_back(o);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        // Refused because an object's place in the tree is kept by its Transform.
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

void ObjectLifecycle::DestroyNow(SceneObject& root) {
    // First, so that OnDisable comes before OnDestroy.
    if (root.activeInHierarchy_) Deactivate(root);
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    // The whole tree gets its OnDestroy before anything is erased, so one component can still
    // reach the others. One that never had Awake gets none.
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            world_.systems_.ComponentDestroyed(*c);
            if (c->awoken_ && !dynamic_cast<Transform*>(c.get()) && !o->IsPrototype()) {
                World::Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    }
    // OnDestroy may have moved things; detach the root from what holds it now.
    root.transform_->Detach();
    for (SceneObject* o : tree) Erase(*o);
}

// Removes a tree without callbacks or word to the services, and compacts the list itself as no
// ProcessDestroys need follow.
void ObjectLifecycle::Discard(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    root.transform_->Detach();
    for (SceneObject* o : tree) Erase(*o);
    CompactLists();
}

void ObjectLifecycle::Erase(SceneObject& o) {
    for (auto& c : o.components_) {
        c->destroyPending_ = true;
        // Without this the frame list would keep a pointer to a component that is about to be
        // freed.
        if (c->enabledCalled_) Leave(*c);
    }
    world_.objects_.Remove(o);
}

void ObjectLifecycle::DestroyComponentNow(Component& c) {
    SceneObject& o = *c.object_;
    CallDisable(c);
    world_.systems_.ComponentDestroyed(c);
    if (c.awoken_) World::Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    // OnDestroy may have enabled the component again, which puts it back in the list.
    if (c.enabledCalled_) Leave(c);
    auto& list = o.components_;
    for (auto ci = list.begin(); ci != list.end(); ++ci) {
        if (ci->get() == &c) {
            // Taken out of the object's list before it is freed, so its destructor doesn't run
            // while the list still holds it.
            std::unique_ptr<Component> owned = std::move(*ci);
            list.erase(ci);
            owned.reset();
            break;
        }
    }
}

void ObjectLifecycle::ProcessDestroys() {
    // OnDestroy and OnDisable may queue more, which the next round takes; after 1000 rounds the
    // rest waits for the next call.
    for (int guard = 0; !destroyQueue_.empty() && guard < 1000; ++guard) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        // Objects whose ancestor is also queued go with that ancestor.
        for (auto& target : queue) {
            auto* o = dynamic_cast<SceneObject*>(target.Get());
            if (!o) continue;
            bool underQueued = false;
            for (Transform* p = o->transform_->Parent(); p; p = p->Parent()) {
                // If A and its grandchild C are both queued, C finds A pending and is left to A's
                // DestroyNow, so C isn't destroyed twice.
                if (p->gameObject()->destroyPending_) underQueued = true;
            }
            if (!underQueued) DestroyNow(*o);
        }
        // Components of objects destroyed above are gone with them.
        for (auto& target : queue) {
            if (auto* c = dynamic_cast<Component*>(target.Get())) DestroyComponentNow(*c);
        }
    }
    CompactLists();
}

// Runs the closing callbacks at the end of the program: active trees are deactivated first, then
// the components get OnDestroy. The objects themselves are not erased here.
void ObjectLifecycle::Quit() {
    std::vector<SceneObject*> roots = world_.objects_.Roots();
    for (SceneObject* r : roots) {
        if (r->IsPrototype()) continue;
        if (r->ActiveInHierarchy()) Deactivate(*r);
    }
    std::vector<SceneObject*> all;
    // Copied first, since an OnDestroy may create or remove objects in the container.
    for (auto& o : world_.objects_.All()) all.push_back(o.get());
    for (SceneObject* o : all) {
        for (auto& c : o->components_) {
            world_.systems_.ComponentDestroyed(*c);
            if (c->awoken_ && !o->IsPrototype()) World::Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Starts and destroys still queued are dropped, so nothing runs after this.
    behaviours_.clear();
    joining_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
}

}  // namespace engine
