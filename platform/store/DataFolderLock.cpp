/*
 * Claims a data folder by taking an exclusive flock on a file inside it and writing its own
 * process id there. When the lock is taken, Holder reads that id back for the exception's message.
 * Other failures only log a warning and leave the folder unlocked.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/runtime/Log.h"

namespace engine {

namespace {

// The process id the holder wrote, or empty.
std::string Holder(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Text that is not all digits counts as unknown: "4711\n" gives "4711", "47x" gives an empty
    // string.
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Opened without O_TRUNC, which would wipe the holder's id before the lock is tried. O_CLOEXEC
    // keeps a program started by this process from inheriting the lock.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("data folder " + folder.string() + ": cannot make the lock file " + file.string() + " (" +
                     std::strerror(errno) + "); another run on this folder would not be stopped");
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved because the calls below may change errno.
        int error = errno;
        std::string pid = error == EWOULDBLOCK ? Holder(fd) : std::string();
        ::close(fd);
        if (error != EWOULDBLOCK) {
            Log::Warning("data folder " + folder.string() + ": cannot lock " + file.string() + " (" +
                         std::strerror(error) + "); another run on this folder would not be stopped");
            return;
        }
        throw DataFolderInUse("the data folder " + folder.string() + " is in use by another Brindle run" +
                              (pid.empty() ? std::string() : " (process " + pid + ")") +
                              "; end that one first, or give this one another --data-dir");
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncation, "812\n" over "40213\n" would leave "812\n3\n", which Holder rejects.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        Log::Warning("data folder " + folder.string() + ": cannot write " + file.string() + " (" +
                     std::strerror(errno) + "); the lock holds all the same");
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace engine
