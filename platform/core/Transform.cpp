/*
 * World poses and rect sizes are computed on demand from the parent chain and kept, flagged in
 * cached_, until something changes. Setters write local fields and call Touch, which drops the
 * kept values down the tree; the next read works them out again, parent first. World-space setters
 * convert into the parent's space and go through the local ones, so RectTransform changes
 * placement by overriding just LocalPosition and SetLocalPosition. Hierarchy edits keep parent_,
 * the parent's children_ and the world's root list in step.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace engine {

BRINDLE_REGISTER(Transform)
BRINDLE_REGISTER(RectTransform)

namespace {
// A zero divisor gives 0 on that axis instead of infinity: (6, 8, 5) over (2, 4, 0) is (3, 2, 0).
Vector3 Div(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

// The stamp rises only on the transform that was changed; descendants lose their kept values but
// not their own stamps.
void Transform::Touch() {
    ++moveStamp_;
    Invalidate();
}

void Transform::Invalidate() {
    if (cached_ == 0) return;
    cached_ = 0;
    for (Transform* c : children_) c->Invalidate();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Quaternion Transform::LocalRotation() const {
    // Both caches start out matching (identity for zero angles), so an unrotated transform never
    // converts.
    if (!(localEuler_ == rotationCacheEuler_)) {
        rotationCache_ = Quaternion::Euler(localEuler_);
        rotationCacheEuler_ = localEuler_;
    }
    return rotationCache_;
}

const Transform::Pose& Transform::WorldPose() const {
    if (cached_ & kPoseCached) return world_;
    if (!parent_) {
        world_ = {LocalPosition(), LocalRotation(), localScale_};
    } else {
        const Pose& p = parent_->WorldPose();
        // With an unrotated parent at x 10 and scale 2, a child at local x 3 lands at 10 + 2 * 3 =
        // 16. LocalPosition is virtual, so a rect's anchors enter here. Scales multiply per axis
        // and ignore rotation.
        world_ = {p.position + p.rotation * Vector3::Scale(p.scale, LocalPosition()), p.rotation * LocalRotation(),
                  Vector3::Scale(p.scale, localScale_)};
    }
    cached_ |= kPoseCached;
    return world_;
}

Vector3 Transform::Position() const { return WorldPose().position; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const { return WorldPose().rotation; }

// The parent's rotation is undone from the left, matching the order in WorldPose. The result is
// stored as Euler angles, not as the quaternion given.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q); }

Vector3 Transform::LossyScale() const { return WorldPose().scale; }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& p = WorldPose();
    return p.position + p.rotation * Vector3::Scale(p.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Pose& p = WorldPose();
    // Undoes TransformPoint in reverse order: move, unrotate, unscale. An axis with zero scale
    // comes back as 0.
    return Div(p.rotation.Inverse() * (world - p.position), p.scale);
}

// Leaves the object in neither a child list nor the root list, so the caller has to link it again.
void Transform::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (gameObject()) {
        auto& roots = gameObject()->world().objects_.Roots();
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make WorldPose and the walks up parent_ run forever.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + gameObject()->PathName() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before Detach, because these depend on the old parent.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    SceneObject* obj = gameObject();
    int sceneBefore = obj->SceneId();
    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        obj->world().objects_.Roots().push_back(obj);
        // The id was read under the old parent, so an object that becomes a root stays in the
        // scene it was in.
        obj->sceneId_ = sceneBefore;
    }
    if (keepWorld) {
        // These convert through parent_, so they must follow the relinking. A world scale of 6
        // under a parent scale of 2 is stored as 3.
        SetPosition(pos);
        SetRotation(rot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        SetLocalScale(Div(scale, parentScale));
    }
    // With keepWorld false nothing else drops the pose that was read above under the old parent.
    Touch();
    // A root has no parent to ask and counts as active unless it is a prototype.
    bool parentActive = parent ? parent->gameObject()->ActiveInHierarchy() : !obj->IsPrototype();
    obj->UpdateActiveInHierarchy(parentActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    const auto& roots = gameObject()->world().objects_.Roots();
    int index = 0;
    // Roots of all scenes share one list, so only those of the same scene count: for scenes 1, 2,
    // 1 the third root has index 1.
    for (SceneObject* r : roots) {
        if (r == gameObject()) return index;
        if (r->SceneId() == gameObject()->SceneId()) ++index;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // The size is taken after the removal, so among four siblings the last valid index is 3.
        // SetAsLastSibling relies on this clamp.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else {
        auto& roots = gameObject()->world().objects_.Roots();
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, gameObject());
    }
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

// An empty path returns this transform. Each step takes the first child with the name and never
// backs up, so a second "Body" is not searched when the first has no "Arm".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// --- RectTransform

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = RectParent();
    // Without a rect parent the anchors span nothing and sizeDelta_ alone is the size.
    return p ? p->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    if (cached_ & kSizeCached) return size_;
    Vector2 ps = ParentSize();
    // In a parent 800 wide, anchors at 0.25 and 0.75 with a delta of -20 give 800 * 0.5 - 20 =
    // 380.
    size_ = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    cached_ |= kSizeCached;
    return size_;
}

Rect RectTransform::GetRect() const {
    Vector2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = RectParent();
    if (!p) return {};
    Rect pr = p->GetRect();
    // The pivot picks a point between the anchors. With a parent rect from -400 to 400, anchors
    // 0.25 and 0.75 and pivot 0, a.x is 0.25 and the reference x is -200.
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 ref = AnchorReference();
    // Only z comes from localPosition_; x and y are derived, so they follow the parent's size.
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
    Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 ps = ParentSize();
    if (axis == 0) {
        // Solves the formula in Size for the delta: 300 wide in a parent of 800 with a span of 0.5
        // needs 300 - 400 = -100.
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    }
    Touch();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    Touch();
}

Rect RectTransform::WorldRect() const {
    Rect r = GetRect();
    Vector3 s = LossyScale();
    Vector3 p = Position();
    // A negative scale yields a negative width or height.
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

}  // namespace engine
