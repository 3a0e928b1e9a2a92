#pragma once
// A value curve over infinite numbers.
#include "framework/numbers/CurveSystem_Class.h"
#include "framework/numbers/Infinite.h"

namespace Brindle::CurveSystem {

class CurveSystemInfinite : public CurveSystem_Class<Brindle::Infinite::Infinite> {
    BRINDLE_COMPONENT(CurveSystemInfinite, CurveSystem_Class<Brindle::Infinite::Infinite>)
public:
    using Value = Brindle::Infinite::Infinite;

    Value GetJustOneValue_Func() override { return Value(1); }
    // curveNum <= quantity, on the whole part.
    bool IsEqualOrBig_Func(int curveNum, Value quantity) override { return curveNum <= quantity; }
    // left / right without the digits below left's window; left itself for 1; 0 below 1.
    Value GetDivide_Func(Value left, int right) override;
    // 0 when right is not less than left.
    Value GetSubtract_Func(Value left, Value right) override;
};

}  // namespace Brindle::CurveSystem
