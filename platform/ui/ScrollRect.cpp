#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->rectTransform();
}

bool ScrollRect::Bounds(Rect& c, Rect& v) const {
    RectTransform* content_ = content.Get();
    RectTransform* view = Viewport();
    if (!content_ || !view) return false;
    Rect cw = content_->WorldRect();
    Rect vw = view->WorldRect();
    c = cw;
    v = vw;
    return true;
}

namespace {

// One axis of a rect (0: x, 1: y): where it starts and how long it is.
struct Span {
    float min, size;
};
Span AxisOf(const Rect& r, int axis) { return axis == 0 ? Span{r.x, r.width} : Span{r.y, r.height}; }

// Moves the content along the axis so that its start goes from `from` to `to`
// (world units; the content's anchored position is in its parent's units).
void MoveContentStart(RectTransform& content, int axis, float from, float to) {
    Vector3 lossy = content.LossyScale();
    float scale = axis == 0 ? lossy.x : lossy.y;
    Vector2 a = content.AnchoredPosition();
    (axis == 0 ? a.x : a.y) += (to - from) / (scale == 0 ? 1 : scale);
    content.SetAnchoredPosition(a);
}

}  // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return {};
    auto axis = [&](int a) {
        Span cs = AxisOf(c, a), vs = AxisOf(v, a);
        float slack = cs.size - vs.size;
        if (slack <= 0) return (vs.min > cs.min) ? 1.0f : 0.0f;
        return std::clamp((vs.min - cs.min) / slack, 0.0f, 1.0f);
    };
    return {axis(0), axis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxisNormalizedPosition(0, x); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxisNormalizedPosition(1, y); }

void ScrollRect::SetAxisNormalizedPosition(int axis, float t) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    Span cs = AxisOf(c, axis), vs = AxisOf(v, axis);
    float slack = cs.size - vs.size;
    if (slack <= 0) return;
    // The content's start sits at the view's start - t * slack.
    MoveContentStart(*content.Get(), axis, cs.min, vs.min - std::clamp(t, 0.0f, 1.0f) * slack);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) { e.used = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cr, vr;
    if (!Bounds(cr, vr)) return;
    // Follow the pointer, kept inside the scroll range.
    for (int axis = 0; axis < 2; ++axis) {
        Span cs = AxisOf(cr, axis), vs = AxisOf(vr, axis);
        if (!(axis == 0 ? horizontal : vertical) || cs.size <= vs.size) continue;
        float to = std::clamp(cs.min + (axis == 0 ? e.delta.x : e.delta.y), vs.min + vs.size - cs.size, vs.min);
        MoveContentStart(*c, axis, cs.min, to);
    }
    e.used = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) { e.used = true; }

BRINDLE_REGISTER(ScrollRect)

}  // namespace engine
