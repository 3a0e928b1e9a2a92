/*
 * Owns the world's scene objects in one vector and lists the roots in a second one as plain
 * pointers. NewObject links object, transform and parent both ways, and each object keeps its own
 * slot number, which lets Remove free it without a search. Find and RootObjects start from the
 * root list, which Remove leaves untouched, so the caller has to unlink a root there itself.
 */
#include "platform/core/ObjectRegistry.h"

#include "platform/core/SceneObject.h"

namespace engine {

SceneObject* ObjectRegistry::NewObject(std::string name, bool rect, Transform* parent, int sceneId) {
    std::unique_ptr<SceneObject> o(new SceneObject(world_, std::move(name), rect));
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
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    // A root counts as having an active parent; a prototype stays inactive whatever its own flag
    // says.
    raw->activeInHierarchy_ = raw->activeSelf_ && parentActive && !raw->IsPrototype();
    return raw;
}

void ObjectRegistry::Remove(SceneObject& o) {
    size_t i = o.worldIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[i]);
    // The last object fills the gap and must learn its new slot: removing slot 1 of 4 moves the
    // object of slot 3 there. Storage order is therefore not creation order.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->worldIndex_ = i;
    }
    objects_.pop_back();
    owned.reset();
}

void ObjectRegistry::Clear() {
    roots_.clear();
    objects_.clear();
}

SceneObject* ObjectRegistry::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        // A root that matches but lacks an active object at the rest of the path does not end the
        // search; a later root of the same name may still answer.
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

std::vector<SceneObject*> ObjectRegistry::RootObjects(bool includeInactive, int activeSceneId) const {
    std::vector<SceneObject*> out;
    // One pass keeps the roots whose scene test equals `active`: with root scenes 2, 1, 2 and
    // active scene 1, the result is the second root, then the first and third.
    auto add = [&](bool active) {
        for (SceneObject* r : roots_) {
            if (r->IsPrototype() || r->destroyPending_) continue;
            if (!includeInactive && !r->activeInHierarchy_) continue;
            if ((r->sceneId_ == activeSceneId) == active) out.push_back(r);
        }
    };
    add(true);
    add(false);
    return out;
}

}  // namespace engine
