/*
 * Looks a key up in the game's localization table.
 */
#include "game/services/LocalizeKey.h"

#include "game/services/DataBase_Manager.h"

LocalizeData* LocalizeKey::GetData() const {
    ::DataBase_Manager* db = ::DataBase_Manager::Instance();
    DB_LocalizeDataGroup* table = db ? db->GetLocalize() : nullptr;
    // Starts as null, so a missing manager or table gives null too.
    LocalizeData* record = nullptr;
    if (table) table->TryGetData_Func(key, record);
    return record;
}
