/*
 * All behaviour comes from BossEnemy_Script; only the registrations are added here.
 */
#include "game/enemies/Boss_FrontAttack_Script.h"

GAME_SCENE_CHECKED(Boss_FrontAttack_Script)
BRINDLE_REGISTER(Boss_FrontAttack_Script)
