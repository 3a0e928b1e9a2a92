#pragma once
// The engine's uniform random generator: xorshift128, deterministic for a seed.
// Float ranges include both ends, integer ranges exclude the upper one.
// An instance is not thread-safe; the default instance belongs to the main thread.
#include <cstdint>

namespace engine {

struct RandomPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class Random {
public:
    explicit Random(std::uint32_t seed = 0) { InitState(seed); }

    void InitState(std::uint32_t seed);
    std::uint32_t NextUInt();           // the raw 32-bit output
    float Value();                      // uniform in [0, 1], both ends included
    float Range(float min, float max);  // between min and max, both included (order free)
    int Range(int min, int max);        // [min, max); min when max <= min
    RandomPoint InsideUnitCircle();     // uniform in the disc of radius 1

    // The process-wide generator, seeded from the time on first use unless
    // SeedDefault (the app's --seed) has set it.
    static Random& Default();
    static void SeedDefault(std::uint32_t seed);

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace engine
