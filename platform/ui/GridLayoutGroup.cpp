#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns() const {
    if (constraintCount > 0) return constraintCount;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return 1;
    float inner = rt->Size().x - padding.x - padding.y;
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last cell needs no spacing after it.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)));
}

void GridLayoutGroup::Layout() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    int columns = Columns();
    int index = 0;
    for (Transform* t : rt->Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->gameObject()->ActiveSelf()) continue;
        int col = index % columns, row = index / columns;
        ++index;
        // Cells hang from the parent's upper-left corner. Values are only written
        // when they change, so a laid-out child does not count as moved.
        if (child->AnchorMin() != Vector2{0, 1}) child->SetAnchorMin({0, 1});
        if (child->AnchorMax() != Vector2{0, 1}) child->SetAnchorMax({0, 1});
        if (child->SizeDelta() != cellSize) child->SetSizeDelta(cellSize);
        Vector2 pivot = child->Pivot();
        float left = padding.x + static_cast<float>(col) * (cellSize.x + spacing.x);
        float top = padding.z + static_cast<float>(row) * (cellSize.y + spacing.y);
        Vector2 pos{left + pivot.x * cellSize.x, -top - (1 - pivot.y) * cellSize.y};
        if (child->AnchoredPosition() != pos) child->SetAnchoredPosition(pos);
    }
}

BRINDLE_REGISTER(GridLayoutGroup)

}  // namespace engine
