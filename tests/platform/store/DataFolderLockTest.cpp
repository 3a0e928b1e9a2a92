/*
 * Takes the lock on a temporary data folder and checks who gets it: a second DataFolderLock on the
 * same folder throws DataFolderInUse, while a folder that cannot take the lock file yields an
 * object whose Held() is false, with a log line instead of an exception.
 */
#include "platform/store/DataFolderLock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

#include "platform/runtime/Log.h"
#include "tests/platform/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The lock is the process's, not the object's: a second taker is refused even
// here, and is let in once the first lets go.
TEST(DataFolderLock, ASecondHolderIsRefusedNamingTheFolderAndTheFirstProcess) {
    test::TempDir dir;
    std::optional<DataFolderLock> first(std::in_place, dir.Path());
    ASSERT_TRUE(first->Held());
    try {
        DataFolderLock second(dir.Path());
        FAIL() << "two holders";
    } catch (const DataFolderInUse& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(dir.Path().string()), std::string::npos) << what;
        EXPECT_NE(what.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << what;
    }
    // Destroying the first holder is what releases the folder for the next line.
    first.reset();
    EXPECT_TRUE(DataFolderLock(dir.Path()).Held());
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockFileIsNotRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
    test::TempDir dir;
    // Without the write bit the folder can still be listed and entered, but no file can be created
    // in it.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    Log::SetQuiet(true);
    bool held = DataFolderLock(dir.Path()).Held();
    Log::SetQuiet(false);
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_FALSE(held);
    EXPECT_TRUE(log.Contains("cannot make the lock file")) << log.Text();
}

}  // namespace
}  // namespace engine
