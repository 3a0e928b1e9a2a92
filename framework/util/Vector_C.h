#pragma once
// Random vectors.
#include "platform/core/Math.h"

namespace Brindle {

class Vector_C {
public:
    enum class RandMinType { None = 0, Zero = 1, Minus = 2 };

    // Each axis in [lower, value], lower = -value for Minus, 0 otherwise.
    static engine::Vector2 GetRand_Func(engine::Vector2 value, RandMinType randMinType);
};

}  // namespace Brindle
