#pragma once
// Custom events: named values, and events as they wait in the queue.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, float, std::string, bool>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

struct QueuedEvent {
    std::int64_t id = 0;  // queue order
    std::string name;
    std::string json;        // the event as it is posted: {"eventId","name","userId","time","params"}
    std::string recordedAt;  // UTC, ISO 8601 with milliseconds
};

// What one flush did.
struct FlushResult {
    enum class Status {
        Sent,               // the queue was posted and accepted until empty (possibly nothing to send)
        NoCollector,        // no collector URL configured; events stay queued
        WaitingForConsent,  // a required consent is not given; events stay queued
        Failed,             // the collector failed or refused; events stay queued
    };
    Status status = Status::Sent;
    int sent = 0;         // events the collector accepted
    int queued = 0;       // events still queued afterwards
    long httpStatus = 0;  // the last answer's status code, 0 without one
    std::string message;  // what went wrong, naming the URL
};

}  // namespace engine
