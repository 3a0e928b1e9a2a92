/*
 * Lets tests tell loading from initialization: reflected fields come from the asset file, while
 * the label and the counters change only when the hooks run. A counter of 1 therefore proves that
 * a hook ran exactly once.
 */
#pragma once
// A small table and a concrete data manager for the data-table tests.
#include <string>
#include <vector>

#include "framework/data/DataBase_Manager.h"
#include "framework/data/DataGroup_C.h"

namespace data_test {

class Fruit : public Brindle::DB::TableImporter::Data_C {
public:
    std::string name;
    int price = 0;
    std::string label;  // filled by the record's own hook

    template <class V>
    void Reflect(V& v) {
        // A field in the file that is not listed here, such as colour, is expected to fail the
        // load.
        v.Field("name", name);
        v.Field("price", price);
    }

protected:
    // Needs name and price to be read already; Apple at 3 becomes "Apple:3".
    void Init_Library_Func() override { label = name + ":" + std::to_string(price); }
};

class FruitGroup : public Brindle::DB::TableImporter::DataGroup_C<Fruit> {
    BRINDLE_DATA_ASSET(FruitGroup, Brindle::DB::TableImporter::DataGroup_C<Fruit>)
public:
    int projectInits = 0;

protected:
    void Init_Project_Func() override { ++projectInits; }
};

class TestDataBase_Manager : public Brindle::FrameWork::DataBase_Manager {
    BRINDLE_DATA_ASSET(TestDataBase_Manager, Brindle::FrameWork::DataBase_Manager)
public:
    // Returned by GetPrintLogType, so a test sets the filter by assigning it.
    Brindle::Debug_C::PrintLogType printLogType = Brindle::Debug_C::PrintLogType::Common;
    int projectInits = 0;

    Brindle::Debug_C::PrintLogType GetPrintLogType() override { return printLogType; }
    Brindle::FrameWork::IDB_Localize* GetLocalize_C() override { return nullptr; }
    engine::DataAsset* GetDialogue_C() override { return nullptr; }

protected:
    void Init_Project_Func() override { ++projectInits; }
};

}  // namespace data_test
