// scripts/format.sh in a tree that is no git checkout (a source tarball, git
// archive): it formats the tree's own files, leaves the build trees alone, and
// says that it does so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "BrindleSourceDir.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using apptest::ReadAll;
using apptest::TempPath;

struct ScriptRun {
    int exitCode;
    std::string output;
};

// Runs the script from the tree's root and gathers both of its output streams in one string. The
// tree path goes into single quotes, so it may hold spaces but no single quote. `args` stays
// unquoted, so an empty string passes no argument at all.
ScriptRun RunFormat(const fs::path& tree, const std::string& args) {
    const fs::path out = tree / "run.txt";
    const std::string command =
        "cd '" + tree.string() + "' && bash scripts/format.sh " + args + " > '" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, so it has to be decoded; -1 stands for a
    // shell that did not exit normally. The output is read here, before the file is removed.
    ScriptRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out)};
    fs::remove(out);
    return r;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(FormatScript, OutsideAGitCheckoutFormatsTheTreesOwnFilesAndSaysSo) {
    if (std::system("command -v clang-format > /dev/null 2>&1") != 0) GTEST_SKIP() << "no clang-format on PATH";
    const fs::path tree = TempPath("format_tree");
    // copy_file throws when its target exists, so the tree has to start out empty.
    fs::remove_all(tree);
    const fs::path source(BRINDLE_SOURCE_DIR);
    fs::create_directories(tree / "scripts");
    fs::copy_file(source / "scripts/format.sh", tree / "scripts/format.sh");
    fs::copy_file(source / ".clang-format", tree / ".clang-format");
    const std::string messy = "int  Messy( ){return 2;}\n";
    Write(tree / "game/Messy.cpp", messy);
    Write(tree / "build/generated/Made.cpp", messy);  // a build tree: not the tree's own

    ScriptRun check = RunFormat(tree, "--check");
    EXPECT_EQ(check.exitCode, 1) << check.output;
    EXPECT_NE(check.output.find("not a git checkout"), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("Messy.cpp"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("Made.cpp"), std::string::npos) << check.output;

    // Without --check the script rewrites in place: the game file must change and the file under
    // build/ must keep its exact text.
    ScriptRun rewrite = RunFormat(tree, "");
    EXPECT_EQ(rewrite.exitCode, 0) << rewrite.output;
    EXPECT_NE(ReadAll(tree / "game/Messy.cpp"), messy);
    EXPECT_EQ(ReadAll(tree / "build/generated/Made.cpp"), messy);
    ScriptRun again = RunFormat(tree, "--check");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    // The count is the proof: had Made.cpp been looked at too, there would be two files.
    EXPECT_NE(again.output.find("1 files match"), std::string::npos) << again.output;
    fs::remove_all(tree);
}

}  // namespace
