/*
 * Turns each saved record into a notice carrying the attempt count and best stage, when the record
 * holds them.
 */
#include "game/services/SaveSystem_Manager.h"

#include "game/shared/GameContext.h"

void SaveSystem_Manager::OnSaved_Func(const nlohmann::json& _record) {
    RecordSaved saved;
    if (auto it = _record.find("userCommonData"); it != _record.end() && it->is_object()) {
        auto count = [&](const char* key) -> std::optional<int> {
            auto v = it->find(key);
            // Missing or non-integer values stay unset, so listeners can tell them from 0.
            if (v == it->end() || !v->is_number_integer()) return std::nullopt;
            return v->get<int>();
        };
        saved.tryCount = count("tryCount");
        saved.bestStage = count("bestStage");
    }
    GameContext::Current().recordSaved.Send(saved);
}

BRINDLE_REGISTER(SaveSystem_Manager)
