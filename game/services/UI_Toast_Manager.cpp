/*
 * Checks at scene load that both toast keys have a record in the localization table.
 */
#include "game/services/UI_Toast_Manager.h"

#include "game/services/DataBase_Manager.h"

void UI_Toast_Manager::CheckSceneData_Func(SceneCheck& check) {
    ::DataBase_Manager* db = ::DataBase_Manager::Instance();
    // Without a database the table is null, and the test below then fails for both keys instead of
    // reading through a null pointer.
    DB_LocalizeDataGroup* table = db ? db->GetLocalize() : nullptr;
    auto require = [&](std::string_view field, const std::string& key) {
        LocalizeData* record = nullptr;
        check.Require(table && table->TryGetData_Func(key, record) && record, field,
                      "'" + key + "' is not a key of the localization table");
    };
    require("lczKey_BtnContinuousAlarm", lczKey_BtnContinuousAlarm);
    require("lczKey_AdsFail", lczKey_AdsFail);
}

GAME_SCENE_CHECKED(UI_Toast_Manager)
BRINDLE_REGISTER(UI_Toast_Manager)
