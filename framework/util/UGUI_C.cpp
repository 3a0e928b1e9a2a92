/*
 * Stacks entries downwards by a running offset and sizes the group from where it ends: with spaces
 * of 10 above, 5 between and 10 below, heights 50 and 30 land at -10 and -65, and the group
 * becomes 110 high.
 */
#include "framework/util/UGUI_C.h"

#include "framework/util/Brindle_Library.h"

namespace Brindle {

void UGUI_C::SetContentGroupResize_Func(engine::RectTransform* groupRect, float groupSpace, float topSpace,
                                        float bottomSpace, const std::vector<ContentGroupData>& data) {
    float y = topSpace;
    for (const ContentGroupData& entry : data) {
        if (engine::RectTransform* rect = entry.contentRtrf.Get()) {
            Brindle_Library::SetHeight_Func(rect, entry.height);
            rect->SetAnchoredPosition({0, -y});
        }
        y += entry.height + groupSpace;
    }
    if (groupRect) Brindle_Library::SetHeight_Func(groupRect, y + bottomSpace);
}

}  // namespace Brindle
