#pragma once
// One flight profile: seconds of flight and the distance of the bend point
// from the start.
namespace Brindle::CurveSystem {

struct CurveData {
    float curvingTime = 0;
    float pushPower = 0;

    CurveData() = default;
    CurveData(float curvingTime_, float pushPower_) : curvingTime(curvingTime_), pushPower(pushPower_) {}

    float CurveTime() const { return curvingTime; }
    float PushPower() const { return pushPower; }
    bool operator==(const CurveData&) const = default;
};

}  // namespace Brindle::CurveSystem
