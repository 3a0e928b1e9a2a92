/*
 * Maps a progress value t to an eased fraction for a chosen curve, and gives each curve a
 * printable name. Evaluate clamps t first, so the curve formulas it picks see only values strictly
 * between 0 and 1 and both ends come out exact. Out forms mirror In forms as 1 - f(1 - t), and
 * InOut forms join two half-size pieces at 0.5. Everything is stateless; back and elastic results
 * can leave the 0 to 1 range.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/runtime/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
// Sets the overshoot of the back curves: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at height 1. Since n equals d * d, the first reaches 1 at t = 1 / d;
// the added constants are the low points of the later arcs. For t = 0.5 the second arc gives
// 7.5625 * 0.04545² + 0.75, about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
// With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) { return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2; }

float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0.
    constexpr float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

float InElastic(float t) { return 1 - OutElastic(1 - t); }

float InOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float p = kElasticPeriod * 1.5f;
    constexpr float s = p / 4;
    float u = 2 * t - 1;
    // Both halves reach 0.5 at u = 0, where the sine is -1, so the join has no jump.
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
    return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) + 1;
}

float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float OutBack(float t) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float InOutBack(float t) {
    constexpr float s = kBack * 1.525f;
    float u = 2 * t;
    if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    // Without this, OutExpo would end at about 0.999, and t above 1 would give InCirc a negative
    // square root.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the listed enumerators, which then eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    // Indexed by the enumerator's numeric value, so the order here must follow the enum's.
    static constexpr std::string_view names[] = {
        "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
        "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
        "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
        "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
    auto i = static_cast<size_t>(ease);
    return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace engine
