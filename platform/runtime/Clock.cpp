/*
 * Serves wall-clock and monotonic readings from replaceable functions held in one mutex-guarded
 * state, falling back to the system clocks when none is set. Readers take a shared copy of the
 * function under the lock and call it after releasing it, while setters swap the pointer.
 * ScopedClock installs sources for its lifetime through the same setters.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<const Clock::Source> source;
    std::shared_ptr<const Clock::MonotonicSource> monotonic;
};

// Built on first use, so a clock read during another file's static initialisation still finds a
// live mutex.
ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime Clock::SystemUtcNow() {
    using namespace std::chrono;
    // The ratio makes one count 100 nanoseconds, the DateTime tick, so the count adds directly to
    // UnixEpochTicks.
    auto since =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

double Clock::SystemMonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime Clock::Current() {
    // The copy keeps the function alive if another thread replaces it meanwhile, and calling it
    // outside the lock lets a source use Clock itself without deadlock.
    std::shared_ptr<const Source> source;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        source = s.source;
    }
    return source ? (*source)() : SystemUtcNow();
}

void Clock::SetSource(Source source) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A null pointer, not a stored empty function, marks the system clock.
    s.source = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
}

void Clock::ResetSource() { SetSource({}); }

double Clock::MonotonicSeconds() {
    std::shared_ptr<const MonotonicSource> source;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        source = s.monotonic;
    }
    return source ? (*source)() : SystemMonotonicSeconds();
}

void Clock::SetMonotonicSource(MonotonicSource source) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.monotonic = source ? std::make_shared<const MonotonicSource>(std::move(source)) : nullptr;
}

void Clock::ResetMonotonicSource() { SetMonotonicSource({}); }

// monotonic_ is settled before the argument is moved from, and records whether the destructor has
// a monotonic source to reset.
ScopedClock::ScopedClock(Clock::Source source, Clock::MonotonicSource monotonic)
    : monotonic_(static_cast<bool>(monotonic)) {
    Clock::SetSource(std::move(source));
    if (monotonic_) Clock::SetMonotonicSource(std::move(monotonic));
}

// The defaults return, not the sources set earlier, so an inner scope that ends also ends the
// outer one's wall clock.
ScopedClock::~ScopedClock() {
    Clock::ResetSource();
    if (monotonic_) Clock::ResetMonotonicSource();
}

}  // namespace engine
