#pragma once
// Where "now" comes from. The wall-clock source gives the current moment (a Utc
// or a Local DateTime; Unspecified is read as local); the monotonic source gives
// seconds that only ever grow. Both are replaceable so that tests control time.
// Thread-safe: a source may be read from any thread while another is set.
#include <functional>

#include "platform/runtime/DateTime.h"

namespace engine {

class Clock {
public:
    using Source = std::function<DateTime()>;
    using MonotonicSource = std::function<double()>;

    // The current moment from the source (the system clock, as UTC, by default).
    static DateTime Current();
    static void SetSource(Source source);  // an empty function restores the system clock
    static void ResetSource();

    // Seconds from an arbitrary start (steady_clock by default).
    static double MonotonicSeconds();
    static void SetMonotonicSource(MonotonicSource source);  // empty: steady_clock
    static void ResetMonotonicSource();

    // The system's own readings, whatever the sources are.
    static DateTime SystemUtcNow();
    static double SystemMonotonicSeconds();
};

// Replaces the sources while alive (tests); restores the defaults when destroyed.
class ScopedClock {
public:
    explicit ScopedClock(Clock::Source source, Clock::MonotonicSource monotonic = {});
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    bool monotonic_;
};

}  // namespace engine
