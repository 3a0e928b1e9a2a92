#pragma once
// The attacking hero: a sword slash on a fixed interval, riding on the Warrior.
#include <vector>

#include "game/party/Hero_Script.h"

class Warrior_Script : public Hero_Script {
    BRINDLE_COMPONENT(Warrior_Script, Hero_Script)
public:
    float slashTime = kUnsetFloat;       // lifetime of one slash
    float slashFrameTime = kUnsetFloat;  // seconds per slash picture
    float slashRange = kUnsetFloat;      // uniform scale of the slash
    std::vector<engine::SpritePtr> slashSpriteArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("slashTime", slashTime);
        v.Field("slashFrameTime", slashFrameTime);
        v.Field("slashRange", slashRange);
        v.Field("slashSpriteArr", slashSpriteArr);
    }

    using Hero_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;
    // The store's attack upgrade.
    void AttackUp_Func(float _effectIncreaseValue) { m_attackDamage *= _effectIncreaseValue; }

protected:
    void Attack_Func() override;

private:
    engine::Sequence Slash_Cor();
};
