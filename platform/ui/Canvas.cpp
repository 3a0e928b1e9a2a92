#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    Transform* p = transform()->Parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    if (!gameObject()->rectTransform()) {
        Log::Error("Canvas on '" + gameObject()->PathName() + "' has no RectTransform (give its object \"rect\": true); its children cannot be laid out");
    }
    FitRoot();
}

void Canvas::FitRoot() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || !IsRootCanvas()) return;
    Vector2 size{kReferenceWidth, kReferenceHeight};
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
    rt->SetPosition({kReferenceWidth / 2, kReferenceHeight / 2, rt->Position().z});
}

namespace {
// Root canvases below an object; a canvas's subtree belongs to it.
void CollectCanvases(const SceneObject& o, std::vector<Canvas*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) {
        if (c->Enabled()) out.push_back(c);
        return;
    }
    for (Transform* child : o.transform()->Children()) CollectCanvases(*child->gameObject(), out);
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> out;
    for (SceneObject* root : world.RootObjects(false)) {
        if (!root->IsPrototype()) CollectCanvases(*root, out);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

BRINDLE_REGISTER(Canvas)

}  // namespace engine
