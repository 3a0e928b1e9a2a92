/*
 * Walks the canvases' object trees depth first to list graphics in draw order, then reads that
 * list backwards to hit-test from the top down. The single raycast takes the front of the full
 * one, so both agree on what is topmost.
 */
#include "platform/ui/UiRaycast.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {
void Collect(const SceneObject& o, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole subtree, while a disabled graphic drops out
    // alone.
    if (!o.ActiveInHierarchy()) return;
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (g->Enabled()) out.push_back(g);
    }
    for (Transform* child : o.transform()->Children()) Collect(*child->gameObject(), out);
}
}  // namespace

std::vector<Graphic*> UiRaycast::GraphicsInDrawOrder(World& world) {
    std::vector<Graphic*> out;
    for (Canvas* c : Canvas::RootCanvases(world)) Collect(*c->gameObject(), out);
    return out;
}

std::vector<Graphic*> UiRaycast::RaycastAll(World& world, Vector2 p) {
    std::vector<Graphic*> drawn = GraphicsInDrawOrder(world);
    std::vector<Graphic*> out;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if ((*it)->raycastTarget && (*it)->Raycast(p)) out.push_back(*it);
    }
    return out;
}

Graphic* UiRaycast::Raycast(World& world, Vector2 p) {
    std::vector<Graphic*> hits = RaycastAll(world, p);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
