#pragma once
// The world's object storage: every scene object (prototypes included) and the
// root objects in order. It builds bare objects and finds them; it runs no
// lifecycle (ObjectLifecycle does).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class SceneObject;
class Transform;

class ObjectRegistry {
public:
    explicit ObjectRegistry(World& world) : world_(world) {}
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // A new object with its transform, under `parent` or as a root of the scene.
    // Its active flags are set without callbacks; the caller runs the lifecycle.
    SceneObject* NewObject(std::string name, bool rect, Transform* parent, int sceneId);
    // Frees the object (not its children; the caller erases the whole tree).
    void Remove(SceneObject& o);
    // Drops every object without callbacks (the world is going).
    void Clear();

    const std::vector<std::unique_ptr<SceneObject>>& All() const { return objects_; }
    // Root objects of every loaded scene and of templates, in order.
    std::vector<SceneObject*>& Roots() { return roots_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }

    // An active object by name, or by path from a root ("Canvas/Hud").
    SceneObject* Find(std::string_view nameOrPath) const;
    // Roots of the active scene in order, then the others (kept across loads).
    std::vector<SceneObject*> RootObjects(bool includeInactive, int activeSceneId) const;

private:
    World& world_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
