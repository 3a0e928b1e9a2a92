#pragma once
// Network time: an SNTP client (RFC 4330) fetching the current UTC time from a
// list of servers on a worker thread. Reads are thread-safe and never block;
// the time between fetches is carried forward by the monotonic clock.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace engine {

struct NetworkTimeSettings {
    // "host", "host:port", "[v6 address]:port" or a bare IPv6 address; port 123 by default.
    std::vector<std::string> servers{"pool.ntp.org", "time.google.com"};
    double timeoutSeconds = 3.0;  // per request
    int retries = 1;              // further rounds through the server list after a failed one
    // A fetch asked for sooner than this after a failed one waits (on the worker)
    // until then, so that an offline device does not flood the servers.
    double retryIntervalSeconds = 5.0;
};

class NetworkTimeService {
public:
    explicit NetworkTimeService(NetworkTimeSettings settings = {});
    ~NetworkTimeService();  // Stop()
    NetworkTimeService(const NetworkTimeService&) = delete;
    NetworkTimeService& operator=(const NetworkTimeService&) = delete;

    // Asks the worker for a fetch and returns at once; false when one is already
    // pending or running, or after Stop().
    bool Fetch();
    bool IsFetching() const;
    // Fetches that ended without a time since the last ResetAttempts.
    int FailedAttempts() const;
    bool HasFailedAttempt() const { return FailedAttempts() > 0; }
    void ResetAttempts();

    bool HasTime() const;
    // The last fetched UTC time advanced by the monotonic clock since it arrived;
    // NoTime() (1900-01-01, Utc) before the first success.
    DateTime UtcNow() const;
    static DateTime NoTime();

    // Ends the worker promptly, even in the middle of a request.
    void Stop();

    const NetworkTimeSettings& Settings() const { return settings_; }

    // Name lookups given up by stopped services that the system resolver is
    // still running; each is freed once it ends (this call frees those that have).
    static std::size_t UnfinishedLookups();

    // One SNTP exchange with one server spec: the UTC time at the moment the
    // reply arrived (and the monotonic seconds then), or nullopt with `error`
    // saying why. A readable `stopFd` (-1: none) abandons the exchange at once.
    static std::optional<DateTime> Query(const std::string& server, double timeoutSeconds, int stopFd,
                                         std::string& error, double* receivedMonotonic = nullptr);

private:
    void Run();
    std::optional<DateTime> FetchOnce(double& receivedAt);
    bool Stopping() const;
    static NetworkTimeSettings Checked(NetworkTimeSettings settings);

    const NetworkTimeSettings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool requested_ = false;
    bool running_ = false;
    int failed_ = 0;
    bool hasTime_ = false;
    std::int64_t fetchedTicks_ = 0;  // UTC ticks at receipt
    double fetchedMonotonic_ = 0.0;  // monotonic seconds at receipt
    double lastFailureMonotonic_ = 0.0;
    bool everFailed_ = false;
    bool failureLogged_ = false;  // worker thread only
    int wakePipe_[2] = {-1, -1};
    std::thread worker_;
};

}  // namespace engine
