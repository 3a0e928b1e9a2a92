/*
 * Gives each store test a data folder of its own and a known static state before it runs, then
 * puts the asset root back and deletes the folder.
 */
#include "tests/framework/save/SaveFixtures.h"

#include <unistd.h>

#include "framework/time/TimeSystem_Manager.h"
#include "platform/core/Component.h"
#include "BrindleSourceDir.h"

namespace save_test {

BRINDLE_REGISTER(RecordingSave)
BRINDLE_REGISTER(RecordSource)
BRINDLE_REGISTER(SaveTestDataBase)

void StoreFixture::SetUp() {
    static int counter = 0;
    // The process id keeps test processes that run side by side apart, and the counter separates
    // tests within one process.
    dataDir = std::filesystem::temp_directory_path() /
              ("brindle-save-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dataDir);
    engine::SettingsStore::SetDataDir(dataDir);
    // No network in tests: the device clock stands in.
    engine::NetworkTimeSettings offline;
    offline.servers.clear();
    Brindle::TimeSystem_Manager::SetNetworkTimeSettings(offline);
    UseAssets("");
    Brindle::FrameWork::DataBase_Manager::instance = nullptr;
    Brindle::FrameWork::Application_C::ResetQuit_Func();
}

void StoreFixture::TearDown() {
    engine::ResourcePath::SetRoot(oldRoot);
    Brindle::FrameWork::Application_C::ResetQuit_Func();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void StoreFixture::UseAssets(const std::string& folder) {
    engine::ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/save/fixtures" / folder);
    // A data manager found under the previous root must not be carried over to the new one.
    Brindle::FrameWork::DataBase_Manager::instance = nullptr;
}

}  // namespace save_test
