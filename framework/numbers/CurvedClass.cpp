/*
 * Builds the record of one flying object. The constructor that is given a system asks it for a
 * profile once and delegates to the other, which stores the parts.
 */
#include "framework/numbers/CurvedClass.h"

#include <utility>

namespace Brindle::CurveSystem {

CurvedClass::CurvedClass(engine::Transform* curvedTrf, std::function<void()> arriveCurveDel, ICurveSystem& curveSystem)
    : CurvedClass(curvedTrf, std::move(arriveCurveDel), curveSystem.GetCurveData_Func()) {}

CurvedClass::CurvedClass(engine::Transform* curvedTrf, std::function<void()> arriveCurveDel, CurveData curveData)
    : curvedTrf_(curvedTrf), arriveCurveDel_(std::move(arriveCurveDel)), curveData_(curveData) {}

}  // namespace Brindle::CurveSystem
