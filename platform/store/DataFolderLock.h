#pragma once
// Keeps a data folder to one process at a time, so that two runs never write
// over each other's record: an exclusive lock on "<folder>/brindle.lock",
// which the system drops when the process ends, however it ends. The file
// names the process that holds it.
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// Another process holds the folder; the message names the folder and, when
// known, that process.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "brindle.lock";

    // Takes the lock or throws DataFolderInUse. A folder where no lock file can
    // be made (read-only) is not refused: the store will not save there anyway;
    // Held() is then false.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
