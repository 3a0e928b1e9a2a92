/*
 * Adds a try and saves on each update, but does nothing while the user manager, its user data or
 * the save manager is missing.
 */
#include "TryCounter.h"

#include "framework/save/SaveSystem_Manager.h"
#include "game/services/UserSystem_Manager.h"

namespace showcase {

void TryCounter::Update() {
    ::UserSystem_Manager* users = ::UserSystem_Manager::Instance.Get();
    Brindle::SaveSystem::SaveSystem_Manager* save = Brindle::SaveSystem::SaveSystem_Manager::Instance.Get();
    if (!users || !users->userData || !save) return;
    users->common.AddTryCount_Func();
    save->Save_Func(true);
}

BRINDLE_REGISTER(TryCounter)

}  // namespace showcase
