/*
 * Picks the run's data folder and points the settings store at it, so it has to be built before
 * settings are read. Only a folder made here is ever deleted.
 */
#include "RunDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/store/SettingsStore.h"

namespace brindle_app {

RunDataFolder::RunDataFolder(const std::string& given, bool headless, bool keep) : keep_(keep) {
    if (!given.empty()) {
        engine::SettingsStore::SetDataDir(given);
        path_ = engine::SettingsStore::DataDir();
        return;
    }
    if (!headless) {
        path_ = engine::SettingsStore::DataDir();
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "brindle-run-XXXXXX").string();
    // Replaces the X characters in place, so pattern then holds the real folder name.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary data folder from " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
    temporary_ = true;
    engine::SettingsStore::SetDataDir(path_);
}

RunDataFolder::~RunDataFolder() {
    if (!temporary_ || keep_) return;
    // With an error code a failed removal is ignored; the throwing form could end the program from
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace brindle_app
