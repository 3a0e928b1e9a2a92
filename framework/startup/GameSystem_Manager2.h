#pragma once
// A start-up component that runs the framework passes and nothing else.
#include "framework/startup/GameSystem_Manager.h"

namespace Brindle::FrameWork {

class GameSystem_Manager2 : public GameSystem_Manager {
    BRINDLE_COMPONENT(GameSystem_Manager2, GameSystem_Manager)

protected:
    void Init_Func() override;
};

}  // namespace Brindle::FrameWork
