/*
 * Joins the typed localization table to the framework's key lookup, so callers of IDB_Localize
 * need not know LocalizeData.
 */
#pragma once
// The game's localization table, also readable by the framework by key.
#include <string_view>

#include "framework/data/DataGroup_C.h"
#include "framework/data/ILczData.h"
#include "game/services/LocalizeData.h"

class DB_LocalizeDataGroup : public Brindle::DB::TableImporter::DataGroup_C<LocalizeData>,
                             public Brindle::FrameWork::IDB_Localize {
    BRINDLE_DATA_ASSET(DB_LocalizeDataGroup, Brindle::DB::TableImporter::DataGroup_C<LocalizeData>)
public:
    using DataGroup_C::TryGetData_Func;
    // Declaring this overload would hide the base class's TryGetData_Func overloads; the using
    // line keeps them callable.
    bool TryGetData_Func(std::string_view _key, Brindle::FrameWork::ILczData*& _data) override;
};
