#pragma once
// The game's pooling system: the framework's, with its own Instance.
#include "framework/pooling/PoolingSystem_Manager.h"
#include "game/services/PoolingKey.h"

class PoolingSystem_Manager : public Brindle::FrameWork::PoolingSystem_Manager {
    BRINDLE_COMPONENT(PoolingSystem_Manager, Brindle::FrameWork::PoolingSystem_Manager)
public:
    inline static engine::Ref<PoolingSystem_Manager> Instance;

    void Init_Func(int _layer) override;
};
