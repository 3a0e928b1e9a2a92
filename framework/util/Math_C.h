#pragma once
// Angles, look-at turns, Bézier points, cyclic wraps and small geometry.
#include <vector>

#include "platform/core/Math.h"
#include "platform/runtime/Random.h"

namespace Brindle {

class Math_C {
public:
    enum class ReachFieldEdgeDir { None = 0, Right_Up = 1, Right_Down = 2, Left_Up = 3, Left_Down = 4 };

    // Degrees of target - this: 0 straight up, clockwise positive, in [0, 360);
    // negated when isRelativeToRotate. A direction of at most 1e-5 counts as zero.
    static float GetAngle_Func(engine::Vector2 thisPos, engine::Vector2 targetPos, bool isRelativeToRotate);
    static float GetAngle_Func(engine::Vector3 thisPos, engine::Vector3 targetPos, bool isRelativeToRotate) {
        return GetAngle_Func(thisPos.XY(), targetPos.XY(), isRelativeToRotate);
    }
    static engine::Quaternion GetLookAt_Func(engine::Vector3 thisPos, engine::Vector3 targetPos);
    static engine::Vector3 GetBezier_Func(engine::Vector3 start, engine::Vector3 curve, engine::Vector3 arrive,
                                          float t);
    static engine::Vector2 GetBezier_Func(engine::Vector2 start, engine::Vector2 curve, engine::Vector2 arrive,
                                          float t);

    template <class T>
    static T Random_Func(const std::vector<T>& values) {
        if (values.empty()) return T{};
        return values[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(values.size())))];
    }

    // min + (value mod (max - min + 1)) with a non-negative modulus; max when the
    // bounds are equal; -1 with an error line when max is below min.
    static int Case_Func(int value, int min, int max);
    // The integer form on thousandths.
    static float Case_Func(float value, float min, float max);

    static engine::Vector2 GetCircumferencePos_Func(engine::Vector2 center, float radius, float angle);

    // Where the ray from target, in the direction start -> target, leaves the
    // rectangle (min + offset) .. (max + offset); a top or bottom edge reached no
    // later than a side edge wins. The target itself when start equals target.
    static engine::Vector2 GetEdgePosInSquareArea_Func(engine::Vector2 startPos, engine::Vector2 targetPos,
                                                       engine::Vector2 min, engine::Vector2 max,
                                                       engine::Vector2 offset);

    static bool CheckDistance_Func(const engine::Vector2& a, const engine::Vector2& b, float innerDist) {
        return (a - b).SqrMagnitude() <= innerDist * innerDist;
    }
    static bool CheckDistance_Func(const engine::Vector3& a, const engine::Vector3& b, float innerDist) {
        return (a - b).SqrMagnitude() <= innerDist * innerDist;
    }
};

}  // namespace Brindle
