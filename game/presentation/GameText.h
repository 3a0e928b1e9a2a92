#pragma once
// The player's-language texts of scene fields that hold localization keys.
#include <optional>
#include <string>
#include <string_view>

#include "game/util/SceneCheck.h"
#include "platform/device/SystemLanguage.h"

class GameText {
public:
    // The player's language as the localization system has it (the stored
    // one), else the device's, else Korean (the table's default column).
    static engine::SystemLanguage Language_Func();
    // The key's text in the player's language; none when the table lacks the key.
    static std::optional<std::string> Find_Func(std::string_view _key);
    // The key's text; a key the table lacks throws std::out_of_range naming it.
    static std::string Get_Func(const std::string& _key);
    // A scene rule: the field's key is in the table.
    static void RequireKey_Func(SceneCheck& _check, std::string_view _field, const std::string& _key);
};
