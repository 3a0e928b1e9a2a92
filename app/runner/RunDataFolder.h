#pragma once
// Where a run keeps its settings and log. A window run uses the player's data
// folder (or --data-dir); a headless run without --data-dir gets a fresh
// temporary folder, so bot and test runs never touch a player's save. The
// temporary folder goes at exit unless it is to be kept. One run at a time
// holds a folder.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/DataFolderLock.h"

namespace brindle_app {

class RunDataFolder {
public:
    // Throws std::runtime_error naming the folder when it cannot be made, and
    // engine::DataFolderInUse when another run holds it.
    RunDataFolder(const std::string& given, bool headless, bool keep);
    ~RunDataFolder();
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool Temporary() const { return temporary_; }
    bool Kept() const { return keep_; }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
    bool keep_ = false;
    std::unique_ptr<engine::DataFolderLock> lock_;
};

}  // namespace brindle_app
