#pragma once
// Transforms: position, rotation and scale relative to a parent, and the
// ordered children. Every scene object has exactly one, created with it.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Transform : public Component {
    BRINDLE_COMPONENT(Transform, Component)
public:
    Transform() = default;

    // Local values (relative to the parent).
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.EulerAngles()); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World values.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    bool IsRect() const { return isRect_; }
    // Keeps the world position, rotation and scale when keepWorld is true.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by name path ("Body/Arm"); null when missing.
    Transform* Find(std::string_view path) const;
    // Counts moves by code since the physics last looked (bodies follow their objects).
    uint32_t MoveStamp() const { return moveStamp_; }

    template <class V>
    void Reflect(V& v) {
        v.Field("localPosition", localPosition_);
        v.Field("localEulerAngles", localEuler_);
        v.Field("localScale", localScale_);
        Invalidate();  // scene loading and copies write the fields directly
    }

protected:
    // World position, rotation and scale, kept from the last read until this
    // transform or an ancestor changes.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Pose& WorldPose() const;
    // A local change: counts the move and drops what this transform and its
    // descendants have kept (their world values and rect sizes).
    void Touch();
    void Invalidate();

    enum CachedBit : uint8_t { kPoseCached = 1, kSizeCached = 2 };
    // A transform with cached values has an ancestor chain with cached values
    // too (they are computed from the parent's), so dropping can stop at a
    // transform that holds nothing.
    mutable uint8_t cached_ = 0;
    bool isRect_ = false;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};

private:
    // The rotation of the Euler angles it was last made from (fields are also
    // written directly by scene loading and copies, so it is checked on read).
    mutable Quaternion rotationCache_ = Quaternion::Identity();
    mutable Vector3 rotationCacheEuler_{};
    friend class SceneObject;
    friend class ObjectRegistry;
    friend class ObjectLifecycle;
    friend class World;
    void Detach();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t moveStamp_ = 0;
    mutable Pose world_{};
};

// A transform laid out in its parent's rect: anchors (fractions of the parent
// rect), pivot (fraction of its own rect), anchored position (pivot relative to
// the anchors) and size delta (size beyond the anchors' span).
class RectTransform : public Transform {
    BRINDLE_COMPONENT(RectTransform, Transform)
public:
    RectTransform() { isRect_ = true; }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) {
        anchorMin_ = v;
        Touch();
    }
    void SetAnchorMax(Vector2 v) {
        anchorMax_ = v;
        Touch();
    }
    void SetPivot(Vector2 v) {
        pivot_ = v;
        Touch();
    }
    void SetAnchoredPosition(Vector2 v) {
        anchoredPosition_ = v;
        Touch();
    }
    void SetSizeDelta(Vector2 v) {
        sizeDelta_ = v;
        Touch();
    }
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors at both corners of the parent, no offsets.
    void Stretch();

    // The rect in local space (origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const;
    // The rect in world space (ignores rotation).
    Rect WorldRect() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("anchorMin", anchorMin_);
        v.Field("anchorMax", anchorMax_);
        v.Field("pivot", pivot_);
        v.Field("anchoredPosition", anchoredPosition_);
        v.Field("sizeDelta", sizeDelta_);
        Invalidate();
    }

private:
    const RectTransform* RectParent() const {
        Transform* p = Parent();
        return p && p->IsRect() ? static_cast<const RectTransform*>(p) : nullptr;
    }
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;  // the anchors' pivot point in the parent's local space
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 size_{};
};

}  // namespace engine
