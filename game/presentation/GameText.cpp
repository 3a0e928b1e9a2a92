/*
 * Turns a localization key into text by way of the table held by DataBase_Manager, choosing the
 * language anew on each lookup. Get_Func and RequireKey_Func both rest on Find_Func and differ
 * only in how a miss ends: an exception or a failed scene check.
 */
#include "game/presentation/GameText.h"

#include <stdexcept>

#include "framework/localization/LocalizeSystem_Manager.h"
#include "game/services/DataBase_Manager.h"
#include "platform/device/Device.h"

engine::SystemLanguage GameText::Language_Func() {
    engine::SystemLanguage language = Brindle::FrameWork::LocalizeSystem_Manager::GetPlayerLanguage_Func();
    if (language == engine::SystemLanguage::Unknown) language = engine::Device::Language();
    // A language nobody knows reads the table's default column.
    return language == engine::SystemLanguage::Unknown ? engine::SystemLanguage::Korean : language;
}

std::optional<std::string> GameText::Find_Func(std::string_view _key) {
    ::DataBase_Manager* db = ::DataBase_Manager::Instance();
    DB_LocalizeDataGroup* table = db ? db->GetLocalize() : nullptr;
    LocalizeData* record = nullptr;
    // A missing database or table ends here just like an unknown key, so callers cannot tell these
    // cases apart, and Get_Func's message blames the key in each of them.
    if (!table || !table->TryGetData_Func(_key, record) || !record) return std::nullopt;
    return record->GetLczStr_Func(Language_Func());
}

std::string GameText::Get_Func(const std::string& _key) {
    std::optional<std::string> text = Find_Func(_key);
    if (!text) throw std::out_of_range("'" + _key + "' is not a key of the localization table");
    return *text;
}

void GameText::RequireKey_Func(SceneCheck& _check, std::string_view _field, const std::string& _key) {
    _check.Require(Find_Func(_key).has_value(), _field, "'" + _key + "' is not a key of the localization table");
}
