/*
 * Offers random numbers, positions, chances and picks as static functions without state of their
 * own. The item pickers spend a single draw per call, however many candidates there are, and
 * return a copy of the chosen one.
 */
#pragma once
// Draws from the engine's uniform generator: float ranges include both ends,
// integer ranges exclude the upper one.
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Brindle {

class Random_C {
public:
    static float GetValue();
    // Whole-number arguments select this overload, so (0, 1) yields 0 every time, while (0.0f,
    // 1.0f) spreads over the interval.
    static int Random_Func(int min, int max);
    static float Random_Func(float min, float max);
    static bool Random_Func();
    static engine::Vector2 RandomePos_Func(engine::Vector2 min, engine::Vector2 max);
    static engine::Vector2 RandomePos_Func(const engine::Transform* min, const engine::Transform* max);
    static engine::Vector2 RandomePos_Func(float minX, float maxX, float minY, float maxY);
    // Probability checkPercent / maxPercent.
    static bool CheckPercent_Func(int maxPercent, int checkPercent);
    template <class T>
    static T GetRandomItem_Func(const T& a, const T& b) {
        return GetValue() < 0.5f ? a : b;
    }
    template <class T>
    static T GetRandomItem_Func(const T& a, const T& b, const T& c) {
        // One draw is kept for both tests, as a fresh draw for the second would shift the odds; c
        // takes the rest from 0.666 up.
        float u = GetValue();
        return u < 0.333f ? a : u < 0.666f ? b : c;
    }
    template <class T>
    static T GetRandomItem_Func(const T& a, const T& b, const T& c, const T& d) {
        float u = GetValue();
        return u < 0.25f ? a : u < 0.5f ? b : u < 0.75f ? c : d;
    }
    static bool IsRandom_Func(float p);
};

}  // namespace Brindle
