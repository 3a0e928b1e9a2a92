#pragma once
// Single-precision math helpers with the engine's semantics (floats stay floats).
#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Equal within a small tolerance relative to the values' size.
    static bool Approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f) { return static_cast<float>(RoundHalfEven(f)); }
    static int RoundToInt(float f) { return static_cast<int>(RoundHalfEven(f)); }
    // t wrapped into 0..length.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Nearest integer, halves to the even neighbour.
    static double RoundHalfEven(double value) {
        double r = std::round(value);  // halves away from zero
        if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
        return r;
    }
};

// Nearest integer, halves to the even neighbour: RoundHalfEven(2.5) = 2, (3.5) = 4.
inline double RoundHalfEven(double value) { return Mathf::RoundHalfEven(value); }

}  // namespace engine
