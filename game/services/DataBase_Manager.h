#pragma once
// The game's data manager: the framework's defines plus the localization table.
#include "framework/data/DataBase_Manager.h"
#include "game/services/DB_LocalizeDataGroup.h"

class DataBase_Manager : public Brindle::FrameWork::DataBase_Manager {
    BRINDLE_DATA_ASSET(DataBase_Manager, Brindle::FrameWork::DataBase_Manager)
public:
    inline static engine::Ref<DataBase_Manager> instance;

    Brindle::Debug_C::PrintLogType printLogType = Brindle::Debug_C::PrintLogType::Common;
    engine::Ref<DB_LocalizeDataGroup> localize;

    // Its own shared instance, loaded on first use from "DataBase_Manager".
    static DataBase_Manager* Instance();

    // The table; when the asset names none, loaded from dataGroupSobjPath + "DB_LocalizeDataGroup".
    DB_LocalizeDataGroup* GetLocalize();
    Brindle::FrameWork::IDB_Localize* GetLocalize_C() override { return localize.Get(); }
    // The game has no dialogue table: throws std::logic_error.
    engine::DataAsset* GetDialogue_C() override;
    Brindle::Debug_C::PrintLogType GetPrintLogType() override { return printLogType; }

    void Init_Func(int _layer) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("printLogType", printLogType);
        v.Field("localize", localize);
    }
};
