/*
 * Stores sorted keys and samples them at a time: times outside the keys give the end values, and
 * times between them blend the two surrounding keys.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

// A width outside 1 to 4 is clamped, so the channel loop in Evaluate stays within the four floats.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, int width, CurveInterpolation interpolation)
    : keys_(std::move(keys)), width_(std::clamp(width, 1, 4)), interpolation_(interpolation) {}

float AnimationCurve::Tangent(size_t i, int c) const {
    // Both end keys lack a neighbour on one side, so their slope is 0.
    if (i == 0 || i + 1 >= keys_.size()) return 0;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    float dt = b.time - a.time;
    return dt > 0 ? (b.value[c] - a.value[c]) / dt : 0;
}

std::array<float, 4> AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The last key at or before `time`.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // Both early returns have run, so the time lies strictly inside the range and keys i and i + 1
    // exist.
    size_t i = static_cast<size_t>(it - keys_.begin()) - 1;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    if (interpolation_ == CurveInterpolation::Constant) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1;
    std::array<float, 4> out = a.value;
    for (int c = 0; c < width_; ++c) {
        if (interpolation_ == CurveInterpolation::Linear) {
            out[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
        } else {
            // Cubic Hermite.
            float u2 = u * u, u3 = u2 * u;
            float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            // Tangents are per second, hence the factor span. With keys 0, 10, 20 at times 0, 1,
            // 2, time 0.5 gives 5 - 0.125 * 10 = 3.75.
            out[c] = h00 * a.value[c] + h10 * span * Tangent(i, c) + h01 * b.value[c] + h11 * span * Tangent(i + 1, c);
        }
    }
    return out;
}

}  // namespace engine
