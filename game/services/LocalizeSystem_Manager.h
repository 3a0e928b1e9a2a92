#pragma once
// The game's localization system: the framework's, with its own Instance.
#include "framework/localization/LocalizeSystem_Manager.h"

class LocalizeSystem_Manager : public Brindle::FrameWork::LocalizeSystem_Manager {
    BRINDLE_COMPONENT(LocalizeSystem_Manager, Brindle::FrameWork::LocalizeSystem_Manager)
public:
    inline static engine::Ref<LocalizeSystem_Manager> Instance;

    void Init_Func(int _layer) override;
};
