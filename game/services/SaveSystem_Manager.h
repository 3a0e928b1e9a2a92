#pragma once
// The game's save manager: the framework's, telling the game's notices of every
// record written.
#include "framework/save/SaveSystem_Manager.h"

class SaveSystem_Manager : public Brindle::SaveSystem::SaveSystem_Manager {
    BRINDLE_COMPONENT(SaveSystem_Manager, Brindle::SaveSystem::SaveSystem_Manager)

protected:
    void OnSaved_Func(const nlohmann::json& _record) override;
};
