#pragma once
// Whole-pixel insets on the four sides of a rect, as layout groups use them.
// Scene files give them as [left, right, top, bottom].
#include <algorithm>

#include "platform/core/Reflection.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldTraits<RectOffset> {
    static void Read(const Json& j, RectOffset& v, ReadContext& ctx) {
        if (!j.is_array() || j.size() != 4 ||
            !std::all_of(j.begin(), j.end(), [](const Json& n) { return n.is_number_integer(); })) {
            ctx.Fail("expected [left, right, top, bottom], four whole numbers, got " + JsonText::Excerpt(j));
        }
        v = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
    }
    static Json Write(const RectOffset& v, WriteContext&) { return Json::array({v.left, v.right, v.top, v.bottom}); }
};

}  // namespace engine
