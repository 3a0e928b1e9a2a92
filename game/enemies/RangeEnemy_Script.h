#pragma once
// Walks and shoots: one shot and an attack pose every attack interval.
#include "game/enemies/Enemy_Script.h"

class RangeEnemy_Script : public Enemy_Script {
    BRINDLE_COMPONENT(RangeEnemy_Script, Enemy_Script)
public:
    engine::SpritePtr attackSprite;
    float attackFrameTime = kUnsetFloat;

    template <class V>
    void Reflect(V& v) {
        v.Field("attackSprite", attackSprite);
        v.Field("attackFrameTime", attackFrameTime);
    }

    MonsterType GetMonsterType_Func() const override { return MonsterType::Range; }

protected:
    void Attack_Func() override;
    void Hitted_Func() override;

private:
    engine::Sequence AttackPose_Cor();
};
