#pragma once
// The second boss: the common boss attack; it differs from the others only by
// its template.
#include "game/enemies/BossEnemy_Script.h"

class Boss_RoundAttack_Script : public BossEnemy_Script {
    BRINDLE_COMPONENT(Boss_RoundAttack_Script, BossEnemy_Script)
};
