#pragma once
// Runs brindle-game as a child process and collects its exit code and output.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace apptest {

struct RunResult {
    int exitCode = -1;  // -1: killed by a signal or timed out
    std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("brindle_app_" + std::to_string(::getpid()) + "_" + name);
}

// The player's data folder as the games of this test program see it: one of
// the program's own (through XDG_DATA_HOME), removed when the program ends, so
// no test writes into the user's real data folder.
struct IsolatedHome {
    std::filesystem::path dir = TempPath("xdg-data-home");
    ~IsolatedHome() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
inline const IsolatedHome kIsolatedHome;

class GameProcess {
public:
    // `env` entries ("NAME=value") replace or add to the test's environment;
    // a bare "NAME" removes the variable. XDG_DATA_HOME is the program's own
    // unless an entry sets it.
    explicit GameProcess(std::vector<std::string> args, std::vector<std::string> env = {})
        : args_(std::move(args)), env_(std::move(env)) {
        static int counter = 0;
        std::string tag = std::to_string(++counter);
        outFile_ = TempPath("out" + tag);
        errFile_ = TempPath("err" + tag);
        std::vector<char*> argv;
        std::string exe = BRINDLE_GAME_EXE;
        argv.push_back(exe.data());
        for (auto& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&fa, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        env_.insert(env_.begin(), "XDG_DATA_HOME=" + kIsolatedHome.dir.string());
        auto nameOf = [](std::string_view e) { return e.substr(0, e.find('=')); };
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            bool replaced =
                std::any_of(env_.begin(), env_.end(), [&](const std::string& x) { return nameOf(x) == nameOf(*e); });
            if (!replaced) envp.push_back(*e);
        }
        for (size_t i = 0; i < env_.size(); ++i) {
            bool overridden = std::any_of(env_.begin() + static_cast<long>(i) + 1, env_.end(),
                                          [&](const std::string& x) { return nameOf(x) == nameOf(env_[i]); });
            if (!overridden && env_[i].find('=') != std::string::npos) envp.push_back(env_[i].data());
        }
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, exe.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    ~GameProcess() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove(outFile_);
        std::filesystem::remove(errFile_);
    }
    void Signal(int sig) {
        if (pid_ > 0) kill(pid_, sig);
    }
    // Waits up to `seconds`; a process still running then is killed.
    // Waits until the child's standard error holds `text` (a log line); false
    // when it has not after `seconds` or the child ended first.
    bool WaitForLog(std::string_view text, double seconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (ReadAll(errFile_).find(text) != std::string::npos) return true;
            siginfo_t info{};
            if (pid_ > 0 &&
                (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)) {
                break;  // ended (still waitable for Wait)
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return ReadAll(errFile_).find(text) != std::string::npos;
    }

    // The run logs "running" once its signal handlers are set.
    bool WaitUntilRunning(double seconds = 60) { return WaitForLog("running ", seconds); }

    RunResult Wait(double seconds = 60) {
        RunResult r;
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (pid_ > 0) {
            pid_t got = waitpid(pid_, &status, WNOHANG);
            if (got == pid_) {
                done_ = true;
                if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
                break;
            }
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                done_ = true;
                r.err = "timed out\n";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        r.out = ReadAll(outFile_);
        r.err += ReadAll(errFile_);
        return r;
    }

private:
    std::vector<std::string> args_, env_;
    std::filesystem::path outFile_, errFile_;
    pid_t pid_ = -1;
    bool done_ = false;
};

inline RunResult RunGame(std::vector<std::string> args, double timeout = 60, std::vector<std::string> env = {}) {
    return GameProcess(std::move(args), std::move(env)).Wait(timeout);
}

}  // namespace apptest
