#pragma once
// Walks; a kill pays gold but leaves no mana orb; its hits are silent. Spawns
// only during fever mode.
#include "game/enemies/Enemy_Script.h"

class GoldEnemy_Script : public Enemy_Script {
    BRINDLE_COMPONENT(GoldEnemy_Script, Enemy_Script)
public:
    MonsterType GetMonsterType_Func() const override { return MonsterType::Gold; }

protected:
    // The character's shot, used only when the template gives an attack interval.
    void Attack_Func() override {
        if (!isDying) Character_Script::Attack_Func();
    }
};
