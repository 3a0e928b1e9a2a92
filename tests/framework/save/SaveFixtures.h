#pragma once
// A save manager that records its writes, a record source, a data manager, and
// a fixture with a temporary data folder, for the save tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/DataBase_Manager.h"
#include "framework/save/Application_C.h"
#include "framework/save/SaveSystem_Manager.h"
#include "framework/time/TimeSystem_Manager.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/store/SettingsStore.h"

namespace save_test {

class RecordingSave : public Brindle::SaveSystem::SaveSystem_Manager {
    BRINDLE_COMPONENT(RecordingSave, Brindle::SaveSystem::SaveSystem_Manager)
public:
    std::vector<float> writes;  // unscaled time of each write

protected:
    void OnSave_Func() override {
        writes.push_back(engine::Time::UnscaledTime());
        SaveSystem_Manager::OnSave_Func();
    }
};

class RecordSource : public engine::Component, public Brindle::SaveSystem::IUserDataProvider {
    BRINDLE_COMPONENT(RecordSource, engine::Component)
public:
    nlohmann::json record = nlohmann::json{{"value", 0}};
    std::optional<nlohmann::json> GetUserDataJson_Func() override { return record; }
};

class SaveTestDataBase : public Brindle::FrameWork::DataBase_Manager {
    BRINDLE_DATA_ASSET(SaveTestDataBase, Brindle::FrameWork::DataBase_Manager)
public:
    Brindle::Debug_C::PrintLogType GetPrintLogType() override { return Brindle::Debug_C::PrintLogType::All; }
    Brindle::FrameWork::IDB_Localize* GetLocalize_C() override { return nullptr; }
    engine::DataAsset* GetDialogue_C() override { return nullptr; }
};

// A temporary data folder for the settings store and an asset root, restored after.
struct StoreFixture : ::testing::Test {
    std::filesystem::path dataDir;
    std::filesystem::path oldRoot = engine::ResourcePath::Root();

    void SetUp() override;
    void TearDown() override;
    // "active" (saved data is read, interval 5 s), "inactive", or "" for no data manager.
    void UseAssets(const std::string& folder);
    engine::SettingsStore& Store() { return engine::SettingsStore::Main(); }
};

}  // namespace save_test
