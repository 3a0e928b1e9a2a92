/*
 * Passes closures between an owner thread and a worker through two deques guarded by one mutex.
 * Post wakes Run, which takes one job at a time; Reply only queues, and Drain picks the replies
 * up. Closures run with the mutex released, so a job or reply can itself call Post or Reply
 * without deadlock.
 */
#include "platform/runtime/Mailbox.h"

#include <iterator>

namespace engine {

Mailbox::Mailbox() {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { Run(); });
#endif
}

Mailbox::~Mailbox() { Stop(); }

void Mailbox::Stop() {
    // Declared outside the locked block so that the dropped jobs, and whatever they captured, are
    // destroyed after the mutex is released.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool Mailbox::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
    return true;
}

void Mailbox::Reply(Job reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

void Mailbox::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void Mailbox::Drain() {
#ifdef __EMSCRIPTEN__
    // A page has no threads: the jobs run here, on the owner's thread, in order.
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (stop_ || jobs_.empty()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
#endif
    std::deque<Job> replies;
    {
        std::lock_guard lock(mutex_);
        replies.swap(replies_);
    }
    for (std::size_t i = 0; i < replies.size(); ++i) {
        try {
            replies[i]();
        } catch (...) {
            // The reply that threw is not retried. Those after it go in front of replies queued
            // meanwhile, which keeps the order.
            std::lock_guard lock(mutex_);
            replies_.insert(replies_.begin(), std::make_move_iterator(replies.begin() + static_cast<long>(i) + 1),
                            std::make_move_iterator(replies.end()));
            throw;
        }
    }
}

}  // namespace engine
