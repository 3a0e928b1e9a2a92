#pragma once
// The key of an effect template: a number, whose pool key is "EffectKey"
// followed by the number.
#include <string>

#include "framework/data/BgmType.h"

namespace Brindle::Effect {

struct EffectKey {
    static constexpr int None = -1;
    int ID = None;
    constexpr EffectKey() = default;
    constexpr EffectKey(int id) : ID(id) {}
    constexpr operator int() const { return ID; }

    std::string ToString_Func() const { return ToString_Func(ID); }
    static std::string ToString_Func(int _id);
};

}  // namespace Brindle::Effect

template <>
struct engine::FieldTraits<Brindle::Effect::EffectKey>
    : Brindle::FrameWork::detail::KeyFieldTraits<Brindle::Effect::EffectKey> {};
