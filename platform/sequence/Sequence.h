#pragma once
// Sequences: routines that run a step, wait and resume, as C++20 coroutines.
//
//     Sequence Hero::Attack_Cor() {
//         while (alive) {
//             co_await Wait::Seconds(attackInterval);  // read when the wait begins
//             Attack_Func();
//         }
//     }
//     StartSequence(this, Attack_Cor());
//
// A sequence runs at once up to its first wait when started. It ends by itself,
// when stopped through its handle, when its owner's sequences are all stopped,
// or when the owner's object is deactivated or destroyed (not when the owning
// component is merely disabled). `co_await Other_Cor()` runs another sequence
// in place and resumes when it ends; `co_await Wait::For(handle)` waits for a
// started one. An exception that escapes a sequence is logged and ends that
// sequence only.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's C++ library keeps coroutines in std::experimental (the
// compiler finds them in std through these names).
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class SequenceRunner;
struct RunningSequence;

struct SequenceHandle {
    uint64_t id = 0;
    bool IsSet() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
public:
    struct promise_type {
        RunningSequence* run = nullptr;
        std::coroutine_handle<> continuation;  // the sequence that awaits this one
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it in place, inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().run = parent.promise().run;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence waits for.
enum class WaitKind { None, Seconds, RealSeconds, NextFrame, FixedStep, EndOfFrame, Until, Sequence };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
    SequenceHandle other;
};

// The awaitable of every wait; registers the wait with the runner.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};

namespace Wait {
// Seconds of scaled game time; holds at time scale 0.
WaitAwaiter Seconds(float seconds);
// Seconds of real time; goes on at time scale 0.
WaitAwaiter RealSeconds(float seconds);
// Resumes in the next frame, after its Updates.
WaitAwaiter NextFrame();
// Resumes after the next physics step and its trigger reports.
WaitAwaiter FixedStep();
// Resumes at the end of this frame, after rendering.
WaitAwaiter EndOfFrame();
// Resumes in the first later frame in which the condition holds (checked after Update).
WaitAwaiter Until(std::function<bool()> condition);
// Resumes in the first later frame in which the condition no longer holds
// (checked after Update): Until of the negated condition.
WaitAwaiter While(std::function<bool()> condition);
// Resumes when the started sequence has ended (at once when it already has).
WaitAwaiter For(SequenceHandle other);
}  // namespace Wait

// Starts a sequence on an owner (may be null: then only a stop ends it).
SequenceHandle StartSequence(Component* owner, Sequence sequence);
void StopSequence(SequenceHandle handle);
void StopAllSequences(Component* owner);
bool IsSequenceRunning(SequenceHandle handle);

}  // namespace engine
