/*
 * Computes 2D angles, quadratic Bézier points, cyclic wraps and the point where a ray leaves a
 * rectangle. The functions keep no state and can be called in any order. GetLookAt_Func builds on
 * GetAngle_Func, and the float wrap converts to thousandths and hands over to the integer wrap, so
 * a change to either base function reaches its user too.
 */
#include "framework/util/Math_C.h"

#include <cmath>
#include <limits>

#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Mathf.h"

namespace Brindle {

using engine::Vector2;
using engine::Vector3;

float Math_C::GetAngle_Func(Vector2 thisPos, Vector2 targetPos, bool isRelativeToRotate) {
    Vector2 d = targetPos - thisPos;
    if (d.Magnitude() <= 1e-5f) d = {0, 0};
    // Passing x before y measures from straight up, clockwise. A direction of (1, 0) gives 90;
    // (-1, 0) gives -90, which the next step turns into 270.
    float a = std::atan2(d.x, d.y) * engine::Mathf::Rad2Deg;
    if (a < 0) a += 360.0f;
    return isRelativeToRotate ? -a : a;
}

// Uses the negated angle as the z turn: a target straight to the right gives -90.
engine::Quaternion Math_C::GetLookAt_Func(Vector3 thisPos, Vector3 targetPos) {
    return engine::Quaternion::Euler(0, 0, GetAngle_Func(thisPos, targetPos, true));
}

// The three weights add up to 1: t = 0 gives start, t = 1 gives arrive, and t = 0.5 mixes them
// 0.25, 0.5, 0.25. t is not clamped, so values outside 0 to 1 run past the ends.
Vector3 Math_C::GetBezier_Func(Vector3 start, Vector3 curve, Vector3 arrive, float t) {
    float u = 1 - t;
    return start * (u * u) + curve * (2 * u * t) + arrive * (t * t);
}

Vector2 Math_C::GetBezier_Func(Vector2 start, Vector2 curve, Vector2 arrive, float t) {
    float u = 1 - t;
    return start * (u * u) + curve * (2 * u * t) + arrive * (t * t);
}

int Math_C::Case_Func(int value, int min, int max) {
    if (static_cast<long long>(max) - min <= 0) {
        if (max == min) return max;
        engine::Log::Error("Max value is lower than Min value");
        return -1;
    }
    // In 64 bits: the span of two extreme bounds does not fit an int.
    long long n = static_cast<long long>(max) - min + 1;
    long long r = value % n;
    // The remainder takes the sign of value, so a negative one is moved up by one span. For 0..4,
    // -1 leaves -1 and gives 4. The remainder is of value itself, not of its distance from min:
    // for 1..3, 3 leaves 0 and gives 1.
    return static_cast<int>(r >= 0 ? r + min : r + max + 1);
}

float Math_C::Case_Func(float value, float min, float max) {
    // Thousandths truncated to int; out-of-range values saturate and NaN reads 0
    // (a plain cast of those is undefined).
    auto thousandths = [](float f) {
        double d = static_cast<double>(f) * 1000.0;
        if (std::isnan(d)) return 0;
        if (d >= 2147483647.0) return std::numeric_limits<int>::max();
        if (d <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(static_cast<float>(f * 1000.0f));
    };
    int v = thousandths(value);
    int lo = thousandths(min);
    int hi = thousandths(max);
    // Both bounds are included, so 0..1 spans 1001 steps: 1.5 becomes 1500, leaves 499 and gives
    // 0.499. Reversed bounds turn the integer form's -1 into -0.001.
    return static_cast<float>(Case_Func(v, lo, hi)) * 0.001f;
}

Vector2 Math_C::GetCircumferencePos_Func(Vector2 center, float radius, float angle) {
    return Brindle_Library::GetCircumferencePos_Func(center, radius, angle);
}

Vector2 Math_C::GetEdgePosInSquareArea_Func(Vector2 startPos, Vector2 targetPos, Vector2 min, Vector2 max,
                                            Vector2 offset) {
    const Vector2 lo = min + offset, hi = max + offset;
    const Vector2 dir = targetPos - startPos;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Counts how many lengths of dir fit between target and the edge ahead on one axis. A target
    // inside the rectangle gives no negative count; an axis without movement never reaches an
    // edge, which also avoids dividing by zero.
    auto reach = [](float from, float d, float low, float high) {
        if (d > 0) return (high - from) / d;
        if (d < 0) return (low - from) / d;
        return kNever;
    };
    float tx = reach(targetPos.x, dir.x, lo.x, hi.x);
    float ty = reach(targetPos.y, dir.y, lo.y, hi.y);
    if (tx == kNever && ty == kNever) return targetPos;
    // The nearer edge ends the ray. From (0, 0) through (2, 1) in a rectangle up to (10, 10), tx
    // is 4 and ty is 9, so the result is (10, 5).
    float t = ty <= tx ? ty : tx;
    return targetPos + dir * t;
}

}  // namespace Brindle
