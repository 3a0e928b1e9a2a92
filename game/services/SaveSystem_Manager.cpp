#include "game/services/SaveSystem_Manager.h"

#include "game/services/GameEvents.h"

void SaveSystem_Manager::OnSaved_Func(const nlohmann::json& _record) {
    nlohmann::json fields = nlohmann::json::object();
    if (auto it = _record.find("userCommonData"); it != _record.end() && it->is_object()) {
        for (const char* key : {"tryCount", "bestStage"}) {
            if (it->contains(key)) fields[key] = (*it)[key];
        }
    }
    GameEvents::Tell("save", fields);
}

BRINDLE_REGISTER(SaveSystem_Manager)
