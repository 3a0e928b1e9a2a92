/*
 * Runs the inherited start-up unchanged and registers a type for it.
 */
#include "framework/startup/GameSystem_Manager2.h"

namespace Brindle::FrameWork {

void GameSystem_Manager2::Init_Func() { GameSystem_Manager::Init_Func(); }

BRINDLE_REGISTER(GameSystem_Manager2)

}  // namespace Brindle::FrameWork
