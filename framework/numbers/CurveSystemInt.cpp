/*
 * Divides an int amount into truncated shares, so 10 in 3 parts gives 3 each.
 */
#include "framework/numbers/CurveSystemInt.h"

namespace Brindle::CurveSystem {

int CurveSystemInt::GetDivide_Func(int left, int right) {
    if (right <= 0) return 0;
    return static_cast<int>(static_cast<float>(left) / static_cast<float>(right));
}

BRINDLE_REGISTER(CurveSystemInt)

}  // namespace Brindle::CurveSystem
