#pragma once
// The framework's own data manager for its sample content: defines only, no tables.
#include "framework/data/DataBase_Manager.h"

namespace Brindle::FrameWork {

class 데이터베이스_브린리용 : public DataBase_Manager {
    BRINDLE_DATA_ASSET(데이터베이스_브린리용, DataBase_Manager)
public:
    IDB_Localize* GetLocalize_C() override { return nullptr; }
    engine::DataAsset* GetDialogue_C() override { return nullptr; }
    // Throws std::logic_error: this manager has no log filter.
    Debug_C::PrintLogType GetPrintLogType() override;
};

}  // namespace Brindle::FrameWork
