#pragma once
// A keyframed curve of up to four floats per key (a position, a colour, a single
// number). Before the first key it holds the first value, after the last the
// last. Linear interpolates straight between keys; Constant holds each key's
// value until the next key (steps); Smooth is a cubic through the keys with
// tangents from the neighbouring keys (flat at both ends).
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

enum class CurveInterpolation { Linear = 0, Constant = 1, Smooth = 2 };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys must be sorted by time (the loader checks); `width` floats per key are used.
    AnimationCurve(std::vector<Keyframe> keys, int width, CurveInterpolation interpolation);

    std::array<float, 4> Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Width() const { return width_; }
    CurveInterpolation Interpolation() const { return interpolation_; }
    float FirstTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float LastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float Tangent(std::size_t i, int c) const;
    std::vector<Keyframe> keys_;
    int width_ = 1;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine
