#pragma once
// A scroll view: its content rect moves inside its viewport rect. Normalized
// positions run 0..1: horizontal 0 shows the left edge of the content, vertical
// 0 the bottom edge. Dragging on it scrolls when the direction is enabled.
#include "platform/ui/PointerEvents.h"
#include "platform/core/SceneObject.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    BRINDLE_COMPONENT(ScrollRect, Component)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rect when unset
    bool horizontal = true;
    bool vertical = true;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("content", content);
        v.Field("viewport", viewport);
        v.Field("horizontal", horizontal);
        v.Field("vertical", vertical);
    }

private:
    RectTransform* Viewport() const;
    void SetAxisNormalizedPosition(int axis, float t);  // axis 0: x, 1: y
    // Content rect and viewport rect in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
};

}  // namespace engine
