/*
 * A World becomes its thread's current one when built and puts the previous one back when
 * destroyed, so nested worlds must end in reverse order. Instantiate builds the whole copy first,
 * then fills in its fields, and only then activates it. Frame-end work runs the queued destroys
 * before a pending scene load.
 */
#include "platform/core/World.h"

#include <stdexcept>

#include "platform/core/SceneWriter.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {
thread_local World* currentWorld = nullptr;
}  // namespace

// The parts are constructed before the body runs, so during that time Current still answers with
// the previous world.
World::World() : objects_(*this), lifecycle_(*this), scenes_(*this), previous_(currentWorld) { currentWorld = this; }

World::~World() {
    // Quit: every live component hears OnDisable and OnDestroy, then everything goes.
    lifecycle_.Quit();
    objects_.Clear();
    scenes_.Clear();
    systems_.Clear();
    // Restored last, so code that runs during the teardown above still finds this world through
    // Current.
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

SceneObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
    SceneObject* o = objects_.NewObject(std::move(name), rect, parent, scenes_.ActiveSceneId());
    // No ActivateTree call follows here, so an object that starts out active is marked by hand.
    if (o->activeInHierarchy_) o->wasActivated_ = true;
    return o;
}

// --- copies

SceneObject* World::Instantiate(const SceneObject& original, Transform* parent) {
    if (!original.IsAlive()) throw std::invalid_argument("Instantiate of a destroyed object");
    RemapContext ctx;
    std::vector<std::pair<Reflectable*, Reflectable*>> pairs;
    int sceneId = parent ? parent->gameObject()->SceneId() : scenes_.ActiveSceneId();
    auto copy = [&](auto& self, const SceneObject& src, Transform* under, bool isRoot) -> SceneObject* {
        SceneObject* dst = objects_.NewObject(isRoot ? src.name + "(Clone)" : src.name,
                                              dynamic_cast<RectTransform*>(src.transform_) != nullptr, under, sceneId);
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        ctx.map[&src] = dst;
        ctx.map[src.transform_] = dst->transform_;
        pairs.emplace_back(src.transform_, dst->transform_);
        for (auto& c : src.components_) {
            // NewObject already gave the copy its transform. Components waiting for destruction
            // are left out, which CopyOf allows for when it counts.
            if (c.get() == src.transform_ || c->destroyPending_) continue;
            std::unique_ptr<Reflectable> made = c->NewOfSameType();
            auto* comp = dynamic_cast<Component*>(made.get());
            if (!comp) {
                Log::Error("Instantiate: " + c->DebugName() + " cannot be copied (no default constructor)");
                continue;
            }
            // Released only once the cast has succeeded; until then made still frees the object.
            made.release();
            dst->Attach(std::unique_ptr<Component>(comp));
            ctx.map[c.get()] = comp;
            pairs.emplace_back(c.get(), comp);
        }
        for (Transform* child : src.transform_->Children()) self(self, *child->gameObject(), dst->transform_, false);
        return dst;
    };
    SceneObject* root = nullptr;
    bool nested;
    {
        ObjectLifecycle::BuildScope scope(lifecycle_);
        nested = scope.Nested();
        try {
            root = copy(copy, original, parent, true);
            // Fields wait until ctx.map holds the whole tree, since a reference may point to an
            // object copied later than its holder.
            for (auto& [src, dst] : pairs) {
                CollectVisitor collect;
                src->Accept(collect);
                AssignVisitor assign(collect.fields, ctx);
                dst->Accept(assign);
            }
        } catch (...) {
            // A half-made copy goes without callbacks.
            if (!pairs.empty()) lifecycle_.Discard(*static_cast<Transform*>(pairs.front().second)->gameObject());
            throw;
        }
        if (!parent) {
            // The copied fields are relative to the original's parent, which this copy lacks. An
            // original at local x 3 under an unrotated, unscaled parent at x 10 is copied to x 13.
            root->transform_->SetPosition(original.transform_->Position());
            root->transform_->SetRotation(original.transform_->Rotation());
            root->transform_->SetLocalScale(original.transform_->LossyScale());
        }
    }
    // Fresh flags for the copy, then its lifecycle.
    auto clear = [&](auto& self, SceneObject& o) -> void {
        // Cleared throughout so that ActivateTree starts from a tree where nothing counts as
        // active yet.
        o.activeInHierarchy_ = false;
        for (Transform* c : o.transform_->Children()) self(self, *c->gameObject());
    };
    clear(clear, *root);
    // Inside another build the activation is not run here.
    if (!nested) lifecycle_.ActivateTree(*root);
    return root;
}

SceneObject* World::Instantiate(const SceneObject& original, Vector3 position, Transform* parent) {
    SceneObject* o = Instantiate(original, parent);
    // The move follows activation, so callbacks run by a copy that is not nested see the position
    // it was copied with.
    o->transform_->SetPosition(position);
    return o;
}

Component* World::CopyOf(const Component& original, SceneObject& copyRoot) {
    // The copy keeps the order of the original's live components.
    size_t index = 0;
    // For a transform, a pending component and then the original, the index is 1, its place in a
    // copy that skipped the pending one.
    for (auto& c : original.gameObject()->components_) {
        if (c.get() == &original) break;
        if (!c->destroyPending_) ++index;
    }
    return index < copyRoot.components_.size() ? copyRoot.components_[index].get() : nullptr;
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object->transform_->Root()->gameObject();
    if (root != object) {
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root '" + root->name + "'");
    }
    // Scene id 0 marks a root as kept; passing a child keeps the whole tree it belongs to.
    root->sceneId_ = 0;
}

Json World::Dump(const SceneObject& root) const { return SceneWriter::Dump(root); }

void World::RunEndOfFrame() {
    lifecycle_.ProcessDestroys();
    scenes_.RunPendingLoad();
}

}  // namespace engine
