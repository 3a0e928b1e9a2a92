#pragma once
// The first boss: the common boss attack; it differs from the others only by
// its template.
#include "game/enemies/BossEnemy_Script.h"

class Boss_FrontAttack_Script : public BossEnemy_Script {
    BRINDLE_COMPONENT(Boss_FrontAttack_Script, BossEnemy_Script)
};
