/*
 * Holds only the scene-check and registration macros for the gold enemy.
 */
#include "game/enemies/GoldEnemy_Script.h"

GAME_SCENE_CHECKED(GoldEnemy_Script)
BRINDLE_REGISTER(GoldEnemy_Script)
