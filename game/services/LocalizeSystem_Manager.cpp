/*
 * Runs the framework's init, then publishes this object as Instance at layer 0.
 */
#include "game/services/LocalizeSystem_Manager.h"

void LocalizeSystem_Manager::Init_Func(int _layer) {
    Brindle::FrameWork::LocalizeSystem_Manager::Init_Func(_layer);
    if (_layer == 0) Instance = this;
}

BRINDLE_REGISTER(LocalizeSystem_Manager)
