/*
 * Supplies the kind by which the shared spawn code finds this enemy's spawner.
 */
#pragma once
// Walks.
#include "game/enemies/Enemy_Script.h"

class NormalEnemy_Script : public Enemy_Script {
    BRINDLE_COMPONENT(NormalEnemy_Script, Enemy_Script)
public:
    MonsterType GetMonsterType_Func() const override { return MonsterType::Normal; }

protected:
    void Hitted_Func() override;
};
