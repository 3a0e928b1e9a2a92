#pragma once
// Where a run keeps its settings and log. A window run uses the player's data
// folder (or --data-dir); a headless run without --data-dir gets a fresh
// temporary folder, so bot and test runs never touch a player's save. The
// temporary folder goes at exit unless it is to be kept.
#include <filesystem>
#include <string>

namespace brindle_app {

class RunDataFolder {
public:
    // Throws std::runtime_error naming the folder when it cannot be made.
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
};

}  // namespace brindle_app
