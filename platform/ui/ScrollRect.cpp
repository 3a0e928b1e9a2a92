/*
 * Scrolls content inside a viewport by shifting its anchored position, either by drag deltas or to
 * a normalized position from 0 to 1. Bounds supplies both world rects; when it reports false,
 * nothing moves. Distances are worked out in world units and divided by the content's lossy scale
 * before MoveContent adds them.
 */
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

Vector2 ScrollRect::NormalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return {};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float slack = cSize - vSize;
        // Content no larger than the view has no range to divide by, so the answer is just 1 or 0,
        // depending on whether its lower edge lies before the view's.
        if (slack <= 0) return (vMin > cMin) ? 1.0f : 0.0f;
        // With content 1000 wide in a view of 400 the slack is 600; a content edge 150 before the
        // view's gives 150 / 600 = 0.25.
        return std::clamp((vMin - cMin) / slack, 0.0f, 1.0f);
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

static void MoveContent(RectTransform& content, int axis, float delta) {
    Vector2 a = content.AnchoredPosition();
    (axis == 0 ? a.x : a.y) += delta;
    content.SetAnchoredPosition(a);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    x = std::clamp(x, 0.0f, 1.0f);
    float slack = c.width - v.width;
    // Without slack there is nothing to scroll, and the content stays where it is.
    if (slack <= 0) return;
    // Content min should sit at viewMin - x * slack.
    float wanted = v.x - x * slack;
    float scale = content->LossyScale().x;
    MoveContent(*content.Get(), 0, (wanted - c.x) / (scale == 0 ? 1 : scale));
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    y = std::clamp(y, 0.0f, 1.0f);
    float slack = c.height - v.height;
    if (slack <= 0) return;
    float wanted = v.y - y * slack;
    float scale = content->LossyScale().y;
    MoveContent(*content.Get(), 1, (wanted - c.y) / (scale == 0 ? 1 : scale));
}

void ScrollRect::OnBeginDrag(PointerEventData& e) { e.used = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cr, vr;
    if (!Bounds(cr, vr)) return;
    // Follow the pointer, kept inside the scroll range.
    if (horizontal && cr.width > vr.width) {
        // The limits stop either content edge from coming inside the view, and the width test
        // above keeps them in the order std::clamp needs. For a view from 0 to 400 and content
        // 1000 wide, x stays within -600 to 0: from -590 a delta of -30 moves it only by -10.
        float x = std::clamp(cr.x + e.delta.x, vr.XMax() - cr.width, vr.x);
        float s = c->LossyScale().x;
        MoveContent(*c, 0, (x - cr.x) / (s == 0 ? 1 : s));
    }
    if (vertical && cr.height > vr.height) {
        float y = std::clamp(cr.y + e.delta.y, vr.YMax() - cr.height, vr.y);
        float s = c->LossyScale().y;
        MoveContent(*c, 1, (y - cr.y) / (s == 0 ? 1 : s));
    }
    e.used = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) { e.used = true; }

BRINDLE_REGISTER(ScrollRect)

}  // namespace engine
