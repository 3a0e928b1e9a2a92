#pragma once
// Stacks the active children of its RectTransform top to bottom at their own
// sizes, inside the padding, with spacing between them. The child alignment
// places the stack across the width (left, centre, right) and, when the stack
// is shorter than the rect, down its height (upper, middle, lower).
#include "platform/core/SceneObject.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/Text.h"

namespace engine {

class VerticalLayoutGroup : public Component {
    BRINDLE_COMPONENT(VerticalLayoutGroup, Component)
public:
    float spacing = 0;
    RectOffset padding{};
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (also done on enable and after each Update).
    void Layout();
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }
    // Height the active children need: their heights, the spacing between them
    // and the top and bottom padding.
    float PreferredHeight() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("spacing", spacing);
        v.Field("padding", padding);
        v.Field("childAlignment", childAlignment);
    }
};

}  // namespace engine
