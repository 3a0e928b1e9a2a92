/*
 * Keeps recorded events as rows of one SQLite table, with the ascending id as the queue order.
 * Reading takes nothing out: a sender lists a batch, delivers it, then passes the ids to Remove,
 * so events stay queued when delivery fails.
 */
#include "platform/sdk/analytics/AnalyticsEventQueue.h"

namespace engine {

AnalyticsEventQueue::AnalyticsEventQueue(const std::filesystem::path& file) : db_(file) {
    // AUTOINCREMENT keeps SQLite from reusing the id of a deleted row, so an old id cannot come to
    // name a newer event.
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS analytics_events ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, json TEXT NOT NULL, recorded_at TEXT NOT NULL)");
}

std::int64_t AnalyticsEventQueue::Append(std::string_view name, std::string_view json, std::string_view recordedAt) {
    SqliteStatement insert(db_,
                           "INSERT INTO analytics_events (name, json, recorded_at) VALUES (?1, ?2, ?3) RETURNING id");
    insert.Bind(1, name).Bind(2, json).Bind(3, recordedAt);
    if (!insert.Step()) throw StoreError("queue insert returned no id (" + db_.File().string() + ")");
    std::int64_t id = insert.Int(0);
    insert.Run();
    return id;
}

std::vector<QueuedEvent> AnalyticsEventQueue::List(std::int64_t limit) {
    SqliteStatement select(db_, "SELECT id, name, json, recorded_at FROM analytics_events ORDER BY id LIMIT ?1");
    // SQLite reads a negative LIMIT as no limit, so the default of -1 lists the whole queue.
    select.Bind(1, limit);
    std::vector<QueuedEvent> events;
    while (select.Step()) events.push_back({select.Int(0), select.Text(1), select.Text(2), select.Text(3)});
    return events;
}

void AnalyticsEventQueue::Remove(const std::vector<std::int64_t>& ids) {
    SqliteTransaction transaction(db_);
    SqliteStatement remove(db_, "DELETE FROM analytics_events WHERE id = ?1");
    for (auto id : ids) {
        // Reset lets the one prepared statement run again for the next id.
        remove.Reset();
        remove.Bind(1, id).Run();
    }
    transaction.Commit();
}

int AnalyticsEventQueue::Count() {
    SqliteStatement count(db_, "SELECT COUNT(*) FROM analytics_events");
    count.Step();
    return static_cast<int>(count.Int(0));
}

}  // namespace engine
