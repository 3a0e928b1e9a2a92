#pragma once
// A float split into its whole part (groups of three digits) and its
// thousandths, as the large-number types take a float in.
//
// Fast split: the whole part is the float truncated toward zero, the
// thousandths (float - whole) x 1000 truncated, in single precision
// (1.05f gives 1 and 49). Exact split: the same on the float's decimal value,
// its 7 significant digits (engine::Decimal), so 1.05f gives 1 and 50.
// Zero, negative and NaN floats split to 0, infinity as the largest float; the
// whole part of any finite float is exact (3.4e38 has 13 groups).
#include <array>

namespace Brindle::Vast {

struct FloatSplit {
    static constexpr int kMaxGroups = 14;

    int thousandths = 0;
    int groupCount = 0;                    // groups of the whole part
    std::array<int, kMaxGroups> groups{};  // groups[0] is the units group

    bool IsZero() const { return thousandths == 0 && groupCount == 0; }

    static FloatSplit Split(float value, bool isQuickCalculating);
};

}  // namespace Brindle::Vast
