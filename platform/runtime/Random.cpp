/*
 * Draws uniform random numbers from four 32-bit words of state. Value, both Range forms and
 * InsideUnitCircle take their bits from NextUInt, so a seed and the order of calls fix the
 * results.
 */
#include "platform/runtime/Random.h"

#include <chrono>
#include <cmath>

#include "platform/runtime/Mathf.h"

namespace engine {

void Random::InitState(std::uint32_t seed) {
    x_ = seed;
    // The added 1 keeps the state from being all zero, even for seed 0; an all-zero state would
    // yield zeros forever.
    y_ = x_ * 1812433253U + 1U;
    z_ = y_ * 1812433253U + 1U;
    w_ = z_ * 1812433253U + 1U;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 reach 0 and 1 exactly.
    return static_cast<float>(NextUInt() & 0x7FFFFFU) / 8388607.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    float r = (1.0f - t) * min + t * max;
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    // Rounding in the blend could land just outside the ends.
    return Mathf::Clamp(r, lo, hi);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by the span: with span 10, an output of 2^31 gives offset 5.
    auto offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

RandomPoint Random::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the radius squared, so without the root, points would crowd the centre.
    float radius = std::sqrt(Value());
    return RandomPoint{radius * std::cos(angle), radius * std::sin(angle)};
}

namespace {

struct DefaultRandom {
    Random random;
    DefaultRandom() {
        auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                   std::chrono::system_clock::now().time_since_epoch().count();
        random.InitState(static_cast<std::uint32_t>(now ^ (now >> 32)));
    }
};

DefaultRandom& DefaultState() {
    static DefaultRandom state;
    return state;
}

}  // namespace

Random& Random::Default() { return DefaultState().random; }

void Random::SeedDefault(std::uint32_t seed) { DefaultState().random.InitState(seed); }

}  // namespace engine
