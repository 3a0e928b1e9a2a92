#pragma once
// A worker thread with two queues: jobs posted to the worker, which runs them
// one at a time in order, and replies posted back, which the owning thread runs
// when it calls Drain() (once a frame, say). Stopping (Stop or the destructor)
// waits for the job in hand and drops those not begun; replies still arrive.
// In the browser build there is no worker: Drain runs the waiting jobs first.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Mailbox {
public:
    using Job = std::function<void()>;

    Mailbox();
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // To the worker; never blocks. False (the job dropped) once stopped.
    bool Post(Job job);
    // Back to the owner, from any thread.
    void Reply(Job reply);
    // Runs the waiting replies on the calling thread, oldest first. One that
    // throws propagates; the replies after it wait for the next Drain.
    void Drain();
    // Ends the worker thread: waits for the job in hand. Safe to call again.
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Job> replies_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
