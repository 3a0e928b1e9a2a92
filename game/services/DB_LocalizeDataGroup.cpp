/*
 * Lets the framework look up game records through ILczData; on a miss the out pointer becomes
 * null.
 */
#include "game/services/DB_LocalizeDataGroup.h"

#include "platform/core/Component.h"

bool DB_LocalizeDataGroup::TryGetData_Func(std::string_view _key, Brindle::FrameWork::ILczData*& _data) {
    LocalizeData* record = GetDataDic().Find(_key);
    _data = record;
    return record != nullptr;
}

BRINDLE_REGISTER(DB_LocalizeDataGroup)
