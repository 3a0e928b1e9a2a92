#include "framework/numbers/CurveSystemInfinite.h"

namespace Brindle::CurveSystem {

CurveSystemInfinite::Value CurveSystemInfinite::GetDivide_Func(Value left, int right) {
    if (right == 1) return left;
    if (right < 1) return Value();
    // No digits below the amount's window: the amount less the shares is then
    // exact, and the arrivals add up to the amount.
    Value share = left / right;
    const int lowest = left.CurrentDigit() - (Brindle::Infinite::IntArrangement::Length - 1);
    for (int p = 0; p < Brindle::Infinite::IntArrangement::Length; ++p) {
        if (share.CurrentDigit() - p < lowest) share.values.Set(p, 0);
    }
    return share;
}

CurveSystemInfinite::Value CurveSystemInfinite::GetSubtract_Func(Value left, Value right) {
    if (right >= left) return Value();
    return left - right;
}

BRINDLE_REGISTER(CurveSystemInfinite)

}  // namespace Brindle::CurveSystem
