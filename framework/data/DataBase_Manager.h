#pragma once
// The data manager: the four define groups and the project's data tables, one
// data asset loaded by resources path "DataBase_Manager". Define groups that the
// asset does not name are loaded from the resources root under their kind's name.
#include <array>
#include <string>
#include <string_view>

#include "framework/data/Define_C.h"
#include "framework/data/ILczData.h"
#include "framework/data/Log_C.h"
#include "framework/data/Sound_C.h"
#include "framework/data/UI_C.h"
#include "framework/startup/GameSystem_Manager.h"
#include "framework/util/Debug_C.h"
#include "platform/core/DataAsset.h"

namespace Brindle::FrameWork {

// Marks the data manager of a project.
class IDatabase_C {
public:
    virtual ~IDatabase_C() = default;
};

class DataBase_Manager : public engine::DataAsset,
                         public GameSystem_Manager::IInitializer,
                         public Debug_C::IDebug_C,
                         public IDatabase_C {
    BRINDLE_DATA_ASSET(DataBase_Manager, engine::DataAsset)
public:
    static constexpr std::string_view Str = "DataBase_Manager";
    static constexpr std::string_view Fomula = "수식";
    enum class TemplateType { None = 0, Define = 1, UI = 2, Sound = 3, Log = 4 };

    inline static engine::Ref<DataBase_Manager> instance;

    engine::Ref<Define_C> define_C;
    engine::Ref<UI_C> ui_C;
    engine::Ref<Sound_C> sound_C;
    engine::Ref<Log_C> log_C;
    std::string dataGroupSobjPath;

    // The shared instance; on first use the asset at "DataBase_Manager" of the
    // current world. Null (with an error line) when it cannot be loaded.
    static DataBase_Manager* Instance();
    static const std::array<std::string_view, 5>& GetDataGroupTypeStrArr();
    static void DataError_Func(std::string_view _key, std::string_view _error);

    Define_C* GetDefine_C();
    UI_C* GetUi_C();
    Sound_C* GetSound_C();
    Log_C* GetLog_C();
    DataGroupTemplate* GetTemplate_Func(TemplateType _type);

    void Init_Func(int _layer) override;
    bool IsLogType_Func(Debug_C::PrintLogType _type) override;
    virtual Debug_C::PrintLogType GetPrintLogType() = 0;
    virtual IDB_Localize* GetLocalize_C() = 0;
    virtual engine::DataAsset* GetDialogue_C() = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("define_C", define_C);
        v.Field("ui_C", ui_C);
        v.Field("sound_C", sound_C);
        v.Field("log_C", log_C);
        v.Field("dataGroupSobjPath", dataGroupSobjPath);
    }

protected:
    virtual void Init_Project_Func() {}

    // Loads a define group of class T from the resources root; null when there is none.
    template <class T>
    T* LoadTemplate_Func(engine::Ref<T>& field, std::string_view path);
};

}  // namespace Brindle::FrameWork
