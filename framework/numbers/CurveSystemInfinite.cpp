#include "framework/numbers/CurveSystemInfinite.h"

namespace Brindle::CurveSystem {

CurveSystemInfinite::Value CurveSystemInfinite::GetDivide_Func(Value left, int right) {
    if (right > 1) return left.Division(right, 3);
    if (right == 1) return left;
    return Value();
}

CurveSystemInfinite::Value CurveSystemInfinite::GetSubtract_Func(Value left, Value right) {
    if (right >= left) return Value();
    return left - right;
}

BRINDLE_REGISTER(CurveSystemInfinite)

}  // namespace Brindle::CurveSystem
