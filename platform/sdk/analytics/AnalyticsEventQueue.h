#pragma once
// The queue of recorded events, a table in the settings database. Each
// connection belongs to one thread.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics/AnalyticsEvent.h"
#include "platform/store/SqliteDb.h"

namespace engine {

class AnalyticsEventQueue {
public:
    // Opens the database file and creates the queue table when missing.
    explicit AnalyticsEventQueue(const std::filesystem::path& file);

    // Durable when it returns; the event's queue id.
    std::int64_t Append(std::string_view name, std::string_view json, std::string_view recordedAt);
    // Oldest first, at most limit events.
    std::vector<QueuedEvent> List(std::int64_t limit = -1);
    // Removes the events in one transaction.
    void Remove(const std::vector<std::int64_t>& ids);
    int Count();
    const std::filesystem::path& File() const { return db_.File(); }

private:
    SqliteDb db_;
};

}  // namespace engine
