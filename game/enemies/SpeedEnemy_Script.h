#pragma once
// Walks and announces itself with a sound when it spawns.
#include "game/enemies/Enemy_Script.h"

class SpeedEnemy_Script : public Enemy_Script {
    BRINDLE_COMPONENT(SpeedEnemy_Script, Enemy_Script)
public:
    MonsterType GetMonsterType_Func() const override { return MonsterType::Speed; }
    void Spawn_Func() override;

protected:
    void Hitted_Func() override;
};
