/*
 * Loads the game's data manager and its localization table on demand and keeps each once loaded.
 * Load exceptions are logged rather than passed on, so callers must expect null.
 */
#include "game/services/DataBase_Manager.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

DataBase_Manager* DataBase_Manager::Instance() {
    if (!instance) {
        if (engine::World* world = engine::World::TryCurrent()) {
            try {
                // The path is looked up first, so when the asset is absent the caller gets null
                // with no error logged. The reference stays empty after a failure, and the next
                // call tries again.
                if (!engine::ResourcePath::TryFind(Str, {".json"}).empty()) {
                    instance = world->LoadDataAsset<DataBase_Manager>(std::string(Str));
                }
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("DataBase_Manager: cannot load '") + std::string(Str) +
                                   "': " + e.what());
            }
        }
    }
    return instance.Get();
}

DB_LocalizeDataGroup* DataBase_Manager::GetLocalize() {
    if (!localize) {
        const std::string path = dataGroupSobjPath + "DB_LocalizeDataGroup";
        try {
            localize = engine::World::Current().LoadDataAsset<DB_LocalizeDataGroup>(path);
        } catch (const std::exception& e) {
            engine::Log::Error("DataBase_Manager: cannot load the localization table '" + path + "': " + e.what());
        }
    }
    return localize.Get();
}

engine::DataAsset* DataBase_Manager::GetDialogue_C() {
    throw std::logic_error("DataBase_Manager::GetDialogue_C: the game has no dialogue table (not implemented)");
}

void DataBase_Manager::Init_Func(int _layer) {
    Brindle::FrameWork::DataBase_Manager::Init_Func(_layer);
    if (_layer != 0) return;
    Brindle::Debug_C::Init_Func(this);
    // GetLocalize also fills the localize field. GetLocalize_C returns that field without loading
    // anything, so unless the asset names a table, it gives null until this has run.
    if (DB_LocalizeDataGroup* table = GetLocalize()) table->Init_Func();
}

BRINDLE_REGISTER(DataBase_Manager)
