#include "RunDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/store/SettingsStore.h"

namespace brindle_app {

RunDataFolder::RunDataFolder(const std::string& given, bool headless, bool keep) : keep_(keep) {
    if (!given.empty() || !headless) {
        // Before anything in it is read (SetDataDir only makes the folder), so
        // a second run on the same folder is refused with nothing touched.
        if (!given.empty()) engine::SettingsStore::SetDataDir(given);
        path_ = engine::SettingsStore::DataDir();
        lock_ = std::make_unique<engine::DataFolderLock>(path_);
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "brindle-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary data folder from " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
    temporary_ = true;
    lock_ = std::make_unique<engine::DataFolderLock>(path_);
    engine::SettingsStore::SetDataDir(path_);
}

RunDataFolder::~RunDataFolder() {
    if (!temporary_ || keep_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace brindle_app
