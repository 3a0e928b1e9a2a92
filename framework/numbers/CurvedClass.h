#pragma once
// One flying object: its transform (held weakly: a destroyed object is not
// flown further and never arrives), the action run on arrival, the half-width
// of the sector the bend point is drawn in, and its flight profile.
#include <functional>

#include "framework/numbers/CurveData.h"
#include "framework/numbers/ICurveSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Brindle::CurveSystem {

class CurvedClass {
public:
    // The profile is the system's next one.
    CurvedClass(engine::Transform* curvedTrf, std::function<void()> arriveCurveDel, ICurveSystem& curveSystem);
    CurvedClass(engine::Transform* curvedTrf, std::function<void()> arriveCurveDel, CurveData curveData);

    void SetCurveData_Func(CurveData curveData) { curveData_ = curveData; }

    // Null once the object is destroyed.
    engine::Transform* CurvedTrf() const { return curvedTrf_.Get(); }
    const std::function<void()>& ArriveCurveDel() const { return arriveCurveDel_; }
    // Degrees either side of the object's own z rotation.
    float CurveDirectionAngleRange() const { return curveDirectionAngleRange; }
    CurveData GetCurveData() const { return curveData_; }

    float curveDirectionAngleRange = 180;

private:
    engine::Ref<engine::Transform> curvedTrf_;
    std::function<void()> arriveCurveDel_;
    CurveData curveData_;
};

}  // namespace Brindle::CurveSystem
