#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct QuietLog : ::testing::Test {
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() override { Log::SetQuiet(false); }
};

template <class F>
bool WaitUntil(F done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    return done();
}

// A line is being handed to the listeners on one thread while another removes
// one of them: once the removal returns, that listener must not hear the line.
TEST_F(QuietLog, ARemovedListenerIsNotCalledByALineAlreadyUnderWay) {
    std::atomic<bool> entered{false}, release{false}, removed{false}, calledAfterRemoval{false};
    const int holder = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line != "from the writer") return;
        entered = true;
        while (!release) std::this_thread::sleep_for(1ms);
    });
    const int removedLater = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line == "from the writer" && removed) calledAfterRemoval = true;
    });

    std::thread writer([] { Log::Info("from the writer"); });
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }, 5000ms));
    std::thread remover([&] {
        Log::RemoveListener(removedLater);
        removed = true;
    });
    // A removal that returns at once (while the line is still being handed out) is
    // the fault; one that waits for the line is right.
    WaitUntil([&] { return removed.load(); }, 200ms);
    release = true;
    writer.join();
    remover.join();
    Log::RemoveListener(holder);
    EXPECT_FALSE(calledAfterRemoval);
}

TEST_F(QuietLog, ACaptureTakesLinesFromSeveralThreadsWhileItIsRead) {
    constexpr int kThreads = 4;
    constexpr int kLines = 2000;
    LogCapture log;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Warning("line " + std::to_string(t) + " " + std::to_string(i));
        });
    }
    int seen = 0;
    while (seen < kThreads * kLines) {
        const int now = log.Count("warning: line ");
        EXPECT_GE(now, seen);
        seen = now;
        std::this_thread::sleep_for(1ms);
    }
    for (auto& w : writers) w.join();
    EXPECT_EQ(log.Count("warning: line "), kThreads * kLines);
    EXPECT_EQ(log.Count("line 3 1999\n"), 1);
}

TEST_F(QuietLog, AListenerMayLogAndRemoveItself) {
    LogCapture log;
    int token = 0;
    token = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line != "first") return;
        Log::Info("said inside a listener");
        Log::RemoveListener(token);
    });
    Log::Info("first");
    Log::Info("first");
    EXPECT_EQ(log.Count("first"), 2);
    EXPECT_EQ(log.Count("said inside a listener"), 1);
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The log file is for a person reading it later: every line says when. Notes
// (routine lines) reach listeners, never the terminal, and the file only when
// BRINDLE_LOG_LEVEL=debug asks for them.
TEST(LogFile, LinesStartWithTheirLocalTimeAndNotesReachTheFileOnlyWhenAsked) {
    for (bool debug : {false, true}) {
        std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) / ("log-" + std::to_string(::getpid()) + ".log");
        std::filesystem::remove(file);
        if (debug) ::setenv("BRINDLE_LOG_LEVEL", "debug", 1);
        Log::SetFile(file.string());
        ::unsetenv("BRINDLE_LOG_LEVEL");
        LogCapture capture;
        ::testing::internal::CaptureStderr();
        Log::Warning("first line");
        Log::Note("a routine note");
        std::string err = ::testing::internal::GetCapturedStderr();
        Log::SetFile("");
        std::vector<std::string> lines = Lines(file);
        std::filesystem::remove(file);
        ASSERT_EQ(lines.size(), debug ? 2u : 1u);
        const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )");
        EXPECT_TRUE(std::regex_search(lines[0], stamp)) << lines[0];
        EXPECT_NE(lines[0].find(" warning: first line"), std::string::npos) << lines[0];
        if (debug) {
            EXPECT_TRUE(std::regex_search(lines[1], stamp)) << lines[1];
            EXPECT_NE(lines[1].find("a routine note"), std::string::npos) << lines[1];
        }
        EXPECT_NE(err.find("first line"), std::string::npos);
        EXPECT_EQ(err.find("a routine note"), std::string::npos) << err;
        EXPECT_TRUE(capture.Contains("a routine note"));
    }
}

// A long run keeps a few files of a bounded size (2 MB): the newest lines in
// the file itself, those before them in ".1" to ".3", nothing older, and no
// line lost between the files kept, also across runs appending to the file.
TEST(LogFile, RotatesAtItsSizeKeepingTheNewestLinesInOrder) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("rot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "brindle.log").string();
    const std::string padding(1000, '.');
    Log::SetQuiet(true);
    int written = 0;
    for (int run = 0; run < 2; ++run) {  // a second run appends, then rotates what the first left
        Log::SetFile(file);
        for (int i = 0; i < 5000; ++i) Log::Warning(padding + " " + std::to_string(written++));
        Log::SetFile("");
    }
    Log::SetQuiet(false);

    EXPECT_FALSE(std::filesystem::exists(file + ".4"));
    std::vector<int> numbers;
    for (std::string name : {file + ".3", file + ".2", file + ".1", file}) {
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_LE(std::filesystem::file_size(name), 2u * 1024 * 1024) << name;
        if (name != file) {
            EXPECT_GT(std::filesystem::file_size(name), 2u * 1024 * 1024 - 1100) << name;
        }
        for (const std::string& l : Lines(name)) numbers.push_back(std::stoi(l.substr(l.rfind(' ') + 1)));
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), written - 1);
    for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << i;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
