/*
 * Runs the framework's pooling init, then publishes this object as Instance at layer 0.
 */
#include "game/services/PoolingSystem_Manager.h"

void PoolingSystem_Manager::Init_Func(int _layer) {
    Brindle::FrameWork::PoolingSystem_Manager::Init_Func(_layer);
    if (_layer == 0) Instance = this;
}

BRINDLE_REGISTER(PoolingSystem_Manager)
