/*
 * Holds a canvas with no canvas above it to the reference rect, and lists such canvases in drawing
 * order. Awake fits the rect once, and FitRoot can be called again at little cost because it
 * writes only when the rect is off. RootCanvases works its order out afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/EnabledComponents.h"
#include "platform/runtime/Log.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    Transform* p = transform()->Parent();
    // The search starts at the parent, since one from this object would find this canvas itself.
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    if (!gameObject()->rectTransform()) {
        Log::Error("Canvas on '" + gameObject()->PathName() +
                   "' has no RectTransform (give its object \"rect\": true); its children cannot be laid out");
    }
    FitRoot();
}

void Canvas::FitRoot() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || !IsRootCanvas()) return;
    Vector2 size{kReferenceWidth, kReferenceHeight};
    // Any shared anchor point passes, as the size delta is then the full size. Comparing z with
    // itself leaves depth free.
    if (rt->Pivot() == Vector2{0.5f, 0.5f} && rt->SizeDelta() == size && rt->AnchorMin() == rt->AnchorMax() &&
        rt->Position() == Vector3{kReferenceWidth / 2, kReferenceHeight / 2, rt->Position().z}) {
        return;
    }
    Vector3 scale = rt->LocalScale();
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetLocalScale({1, 1, scale.z});
    // Position goes last, so it holds whatever the pivot, anchor and size changes did to it.
    rt->SetPosition({kReferenceWidth / 2, kReferenceHeight / 2, rt->Position().z});
}

namespace {
// Where an object stands in the scene: its root's place (the active scene's
// roots first), then the sibling index on each level down.
std::vector<int> ScenePlace(const SceneObject& o, const std::vector<SceneObject*>& roots) {
    std::vector<int> place;
    const Transform* t = o.transform();
    // Indices are gathered leaf first, then reversed: child 1 of child 0 under root 3 gives {3, 0,
    // 1}. A root not in the list gets roots.size() and sorts after the listed ones.
    for (; t->Parent(); t = t->Parent()) place.push_back(t->GetSiblingIndex());
    auto it = std::find(roots.begin(), roots.end(), t->gameObject());
    place.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledComponents<Canvas>::Of(world)) {
        // Those going at the end of the frame no longer draw or catch the pointer.
        if (c->DestroyPending() || c->transform()->Root()->gameObject()->DestroyPending()) continue;
        if (c->IsRootCanvas()) out.push_back(c);
    }
    if (out.size() < 2) return out;
    std::vector<SceneObject*> roots = world.RootObjects(false);
    std::vector<std::pair<Canvas*, std::vector<int>>> keyed;
    for (Canvas* c : out) keyed.emplace_back(c, ScenePlace(*c->gameObject(), roots));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        // Vectors compare level by level, so {0, 5} comes before {1}.
        return a.second < b.second;
    });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].first;
    return out;
}

BRINDLE_REGISTER(Canvas)

}  // namespace engine
