#pragma once
#include "framework/numbers/CurveData.h"

namespace Brindle::CurveSystem {

// Hands out flight profiles.
class ICurveSystem {
public:
    virtual ~ICurveSystem() = default;
    virtual CurveData GetCurveData_Func() = 0;
};

}  // namespace Brindle::CurveSystem
