/*
 * Only registrations are added; the attack is BossEnemy_Script's own, unchanged.
 */
#include "game/enemies/Boss_RoundAttack_Script.h"

GAME_SCENE_CHECKED(Boss_RoundAttack_Script)
BRINDLE_REGISTER(Boss_RoundAttack_Script)
