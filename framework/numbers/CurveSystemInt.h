#pragma once
// A value curve over ints.
#include "framework/numbers/CurveSystem_Class.h"

namespace Brindle::CurveSystem {

class CurveSystemInt : public CurveSystem_Class<int> {
    BRINDLE_COMPONENT(CurveSystemInt, CurveSystem_Class<int>)
public:
    int GetJustOneValue_Func() override { return 1; }
    bool IsEqualOrBig_Func(int curveNum, int quantity) override { return quantity >= curveNum; }
    // left / right in single precision, truncated; 0 for right <= 0.
    int GetDivide_Func(int left, int right) override;
    int GetSubtract_Func(int left, int right) override { return left - right; }
};

}  // namespace Brindle::CurveSystem
