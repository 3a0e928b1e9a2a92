/*
 * Measures the stack of active children first, then hangs each child from the parent's upper-left
 * corner while a running offset moves down. The measuring and the placing share one child filter,
 * so the height used for alignment matches the children that are placed.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Log.h"

namespace engine {
namespace {
std::vector<RectTransform*> ActiveChildren(RectTransform* rt) {
    std::vector<RectTransform*> out;
    for (Transform* t : rt->Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (child && child->gameObject()->ActiveSelf()) out.push_back(child);
    }
    return out;
}
}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
    RectTransform* rt = gameObject()->rectTransform();
    float h = static_cast<float>(padding.Vertical());
    if (!rt) return h;
    std::vector<RectTransform*> children = ActiveChildren(rt);
    for (RectTransform* c : children) h += c->Size().y;
    // n children have n - 1 gaps; the check keeps the unsigned size() - 1 from wrapping when there
    // are none.
    if (!children.empty()) h += spacing * static_cast<float>(children.size() - 1);
    return h;
}

void VerticalLayoutGroup::Layout() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    int a = static_cast<int>(childAlignment);
    if (a < 0 || a > 8) {
        Log::Warning("VerticalLayoutGroup on '" + gameObject()->PathName() + "': childAlignment " + std::to_string(a) +
                     " is not 0..8; laid out upper left");
        // Written back to the field so that the warning is not logged again on the next
        // LateUpdate.
        childAlignment = TextAnchor::UpperLeft;
        a = 0;
    }
    // MiddleRight is 5: 5 % 3 = 2 gives across 1, and 5 / 3 = 1 gives down 0.5.
    float across = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float down = static_cast<float>(a / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower
    Vector2 size = rt->Size();
    float innerWidth = size.x - static_cast<float>(padding.Horizontal());
    // A stack taller than the rect makes the free height negative, so middle and lower alignment
    // start it above the padding.
    float top = static_cast<float>(padding.top) + (size.y - PreferredHeight()) * down;
    for (RectTransform* child : ActiveChildren(rt)) {
        // Children keep their sizes; a stretched child keeps the size it has now.
        Vector2 childSize = child->Size();
        // Children hang from the parent's upper-left corner. Values are only written
        // when they change, so a laid-out child does not count as moved.
        if (child->AnchorMin() != Vector2{0, 1}) child->SetAnchorMin({0, 1});
        if (child->AnchorMax() != Vector2{0, 1}) child->SetAnchorMax({0, 1});
        if (child->SizeDelta() != childSize) child->SetSizeDelta(childSize);
        Vector2 pivot = child->Pivot();
        float left = static_cast<float>(padding.left) + (innerWidth - childSize.x) * across;
        // Y grows upwards, hence the minus signs. A 100 x 40 child with a centred pivot, left 10
        // and top 20, lands at (60, -40).
        Vector2 pos{left + pivot.x * childSize.x, -top - (1 - pivot.y) * childSize.y};
        if (child->AnchoredPosition() != pos) child->SetAnchoredPosition(pos);
        top += childSize.y + spacing;
    }
}

BRINDLE_REGISTER(VerticalLayoutGroup)

}  // namespace engine
