#pragma once
// Stacked content layout: entries laid out top-down in a group rect.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Brindle {

class UGUI_C {
public:
    struct ContentGroupData {
        float height = 0;
        engine::Ref<engine::RectTransform> contentRtrf;  // a gone rect keeps its place, empty

        template <class V>
        void Reflect(V& v) {
            v.Field("height", height);
            v.Field("contentRtrf", contentRtrf);
        }
    };

    // Each entry stretched across the top at its height, placed below the
    // previous one with groupSpace between; the group gets the total height
    // (the space after the last entry counted) plus bottomSpace.
    static void SetContentGroupResize_Func(engine::RectTransform* groupRect, float groupSpace, float topSpace,
                                           float bottomSpace, const std::vector<ContentGroupData>& data);
};

}  // namespace Brindle
