#pragma once
// A child process for crash tests: it runs a body that never returns, writing
// what it has done to a pipe; the parent reads those reports and kills it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace engine::test {

class KilledChild {
public:
    // Forks; the child runs body(writeFd) (and exits with 4 should it return).
    template <class Body>
    explicit KilledChild(Body body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("KilledChild: pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("KilledChild: fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(4);
        }
        close(fds[1]);
        readFd_ = fds[0];
    }
    ~KilledChild() {
        if (!reaped_) Kill();
        close(readFd_);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // The child's next report; false once it is dead and all it wrote is read.
    template <class T>
    bool Read(T& report) {
        return read(readFd_, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    }
    // Kills it with SIGKILL and waits for it: empty when the kill ended it,
    // otherwise how it ended.
    std::string Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return "waitpid failed";
        reaped_ = true;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {};
        return "the child ended by itself, status " + std::to_string(status);
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
    bool reaped_ = false;
};

}  // namespace engine::test
