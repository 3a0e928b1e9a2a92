/*
 * Builds the pool key from the number: 7 gives "EffectKey7", None gives "EffectKey-1".
 */
#include "framework/effect/EffectKey.h"

namespace Brindle::Effect {

std::string EffectKey::ToString_Func(int _id) {
    static const std::string typeName = "EffectKey";
    return typeName + std::to_string(_id);
}

}  // namespace Brindle::Effect
