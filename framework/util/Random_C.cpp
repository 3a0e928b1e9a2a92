/*
 * Draws numbers, positions and yes/no results from the engine's default generator, so each draw
 * advances a sequence shared with that generator's other users. The position overloads all end in
 * the one taking four floats.
 */
#include "framework/util/Random_C.h"

#include "platform/runtime/Random.h"

namespace Brindle {

namespace {
engine::Random& Rng() { return engine::Random::Default(); }
}  // namespace

float Random_C::GetValue() { return Rng().Value(); }
int Random_C::Random_Func(int min, int max) { return Rng().Range(min, max); }
float Random_C::Random_Func(float min, float max) { return Rng().Range(min, max); }
bool Random_C::Random_Func() { return Rng().Value() < 0.5f; }

engine::Vector2 Random_C::RandomePos_Func(engine::Vector2 min, engine::Vector2 max) {
    return RandomePos_Func(min.x, max.x, min.y, max.y);
}

engine::Vector2 Random_C::RandomePos_Func(const engine::Transform* min, const engine::Transform* max) {
    return RandomePos_Func(min->Position().XY(), max->Position().XY());
}

engine::Vector2 Random_C::RandomePos_Func(float minX, float maxX, float minY, float maxY) {
    float x = Rng().Range(minX, maxX);
    float y = Rng().Range(minY, maxY);
    return {x, y};
}

// The draw is one of 0 to maxPercent - 1: with 100 and 30, the values 0 to 29 pass.
bool Random_C::CheckPercent_Func(int maxPercent, int checkPercent) {
    return Rng().Range(0, maxPercent) <= checkPercent - 1;
}

bool Random_C::IsRandom_Func(float p) {
    // Both ends are settled without a draw; a drawn 0 would otherwise let p = 0 pass.
    if (p <= 0) return false;
    if (p >= 1) return true;
    return p >= Rng().Value();
}

}  // namespace Brindle
