#pragma once
// The game's save manager: the framework's, unchanged.
#include "framework/save/SaveSystem_Manager.h"

class SaveSystem_Manager : public Brindle::SaveSystem::SaveSystem_Manager {
    BRINDLE_COMPONENT(SaveSystem_Manager, Brindle::SaveSystem::SaveSystem_Manager)
};
