/*
 * Publishes Instance, prepares the three presentations and only then starts the title, whose loops
 * read texts resolved in its Init_Func.
 */
#include "game/presentation/Direction_Manager.h"

#include "game/util/SceneCheck.h"

BRINDLE_REGISTER(Direction_Manager)
GAME_SCENE_CHECKED(Direction_Manager)

void Direction_Manager::Init_Func() {
    Instance = this;
    startClass->Init_Func();
    levelupClass->Init_Func();
    feverClass->Init_Func();
    startClass->GameStart_Func();
}
