/*
 * Draws x and then y independently, so results fill a rectangle and not a circle: (2, 1) with
 * Minus gives x in -2..2 and y in -1..1.
 */
#include "framework/util/Vector_C.h"

#include "platform/runtime/Random.h"

namespace Brindle {

engine::Vector2 Vector_C::GetRand_Func(engine::Vector2 value, RandMinType randMinType) {
    engine::Vector2 lower = randMinType == RandMinType::Minus ? -value : engine::Vector2{0, 0};
    float x = engine::Random::Default().Range(lower.x, value.x);
    float y = engine::Random::Default().Range(lower.y, value.y);
    return {x, y};
}

}  // namespace Brindle
