#pragma once
// Lays the active children of its RectTransform out in a grid of equal cells:
// from the upper-left corner, left to right then top to bottom, with padding,
// spacing and an optional fixed column count.
#include "platform/core/SceneObject.h"

namespace engine {

class GridLayoutGroup : public Component {
    BRINDLE_COMPONENT(GridLayoutGroup, Component)
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Vector4 padding{};        // left, right, top, bottom
    int constraintCount = 0;  // fixed number of columns; 0: as many as fit the width

    // Places the children now (also done before each Update and on enable).
    void Layout();
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }
    int Columns() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("cellSize", cellSize);
        v.Field("spacing", spacing);
        v.Field("padding", padding);
        v.Field("constraintCount", constraintCount);
    }
};

}  // namespace engine
