#include "platform/store/SettingsStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <cctype>
#include <algorithm>
#include <charconv>
#include <ctime>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/device/AppIdentity.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/FloatChars.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page copies its data folder to the browser's storage after each write
// (its script coalesces the writes that come while a copy is under way).
EM_JS(void, brindle_store_written, (), {
    if (Module["brindleStoreWritten"]) Module["brindleStoreWritten"]();
});
#endif

namespace engine {

struct SettingsStore::Connection {
    explicit Connection(const std::filesystem::path& file) : db(file, true) {}
    SqliteDb db;
    std::optional<SqliteStatement> get, has, set, remove;
};

namespace {

namespace fs = std::filesystem;

struct MainState {
    std::mutex mutex;
    std::optional<fs::path> dataDir;
    std::unique_ptr<SettingsStore> store;
};

MainState& Main_() {
    static MainState state;
    return state;
}

// Damage that moving the file aside can cure: not a database, corrupt, or
// shorter than its pages. A sound file that cannot be reached is not damaged.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return true;
        case SQLITE_IOERR: return code == SQLITE_IOERR_SHORT_READ;
        default: return false;
    }
}

// No right to open, read or write the file or its journal files.
bool IsAccess(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH: return true;
        case SQLITE_IOERR: return code != SQLITE_IOERR_SHORT_READ;
        default: return false;
    }
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Renames the file and its journal files; returns the new name of the main file.
fs::path MoveAside(const fs::path& file) {
    std::string stamp = UtcStamp();
    fs::path target = WithSuffix(file, ".corrupt-" + stamp);
    for (int n = 2; fs::exists(target) || fs::exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    if (fs::exists(file)) {
        fs::rename(file, target, ec);
        if (ec) {
            throw StoreError("cannot move damaged settings database " + file.string() + " to " + target.string() +
                             ": " + ec.message());
        }
    }
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(file, journal);
        if (!fs::exists(from)) continue;
        fs::rename(from, WithSuffix(target, journal), ec);
        if (ec) {
            // The main file is already aside; a stale journal beside a fresh
            // database would be misread, so it must not stay.
            throw StoreError("cannot move " + from.string() + " beside " + target.string() + ": " + ec.message());
        }
    }
    return target;
}

// Copies the file and its write-ahead log aside; returns the copy's name.
fs::path CopyAside(const fs::path& file) {
    std::string stamp = UtcStamp();
    fs::path target = WithSuffix(file, ".corrupt-" + stamp);
    for (int n = 2; fs::exists(target) || fs::exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    fs::copy_file(file, target, ec);
    if (!ec && fs::exists(WithSuffix(file, "-wal")))
        fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(target, "-wal"), ec);
    if (ec)
        throw StoreError("cannot copy damaged settings database " + file.string() + " to " + target.string() + ": " +
                         ec.message());
    return target;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// "file:" URI of a path, every byte outside the unreserved set escaped.
std::string FileUri(const fs::path& file) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Every row of a database opened read-only through `name`; nothing when it cannot be read.
std::optional<Rows> TryReadRows(const std::string& name, int flags) {
    std::optional<Rows> result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | flags, nullptr) == SQLITE_OK) {
        Rows rows;
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &select, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
                auto text = [&](int column) {
                    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
                    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(select, column)))
                             : std::string();
                };
                rows.emplace_back(text(0), text(1));
            }
            if (rc == SQLITE_DONE) result = std::move(rows);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(db);
    return result;
}

// Every row that can be read; empty when none can. A write-ahead log that
// cannot be opened (a folder in its place) still leaves the main file: read
// as it is, without the log and without taking a lock.
Rows ReadRows(const fs::path& file) {
    if (auto rows = TryReadRows(file.string(), 0)) return std::move(*rows);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {};
    if (auto rows = TryReadRows(FileUri(file) + "?immutable=1", SQLITE_OPEN_URI)) return std::move(*rows);
    return {};
}

// Keeps the last written row of each key the table holds more than once (the
// highest rowid: an insert under a key the index missed always comes after
// the row it missed), in a rebuilt table. Returns the keys that had extra rows.
std::vector<std::string> KeepNewestRows(SqliteDb& db) {
    std::vector<std::string> keys;
    {
        SqliteStatement twice(db, "SELECT key, count(*) FROM settings NOT INDEXED GROUP BY key HAVING count(*) > 1");
        while (twice.Step()) keys.push_back(twice.Text(0) + " (" + std::to_string(twice.Int(1)) + " rows)");
    }
    if (keys.empty()) return keys;
    SqliteTransaction t(db);
    db.Exec("DROP TABLE IF EXISTS settings_rebuilt");
    db.Exec("CREATE TABLE settings_rebuilt (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    db.Exec(
        "INSERT INTO settings_rebuilt (key, value) SELECT key, value FROM settings NOT INDEXED "
        "WHERE rowid IN (SELECT max(rowid) FROM settings NOT INDEXED GROUP BY key)");
    db.Exec("DROP TABLE settings");
    db.Exec("ALTER TABLE settings_rebuilt RENAME TO settings");
    t.Commit();
    return keys;
}

// The per-user folder SDL picks for this product (created by SDL).
fs::path PlatformDataDir() {
    const AppIdentity identity = AppIdentity::Current();
    char* pref = SDL_GetPrefPath(identity.organization.c_str(), identity.product.c_str());
    if (!pref) throw StoreError(std::string("cannot find the user's data folder: ") + SDL_GetError());
    fs::path dir = fs::path(pref).parent_path();  // SDL ends it with a separator
    SDL_free(pref);
    return dir;
}

std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw StoreError("cannot create settings folder " + dir.string() + ": " + ec.message());
    return std::make_unique<SettingsStore>(dir / kFileName);
}

SettingsStore::SettingsStore(const fs::path& file) : file_(file) { OpenOrRecover(); }

SettingsStore::~SettingsStore() { StopWriter(); }

std::unique_ptr<SettingsStore::Connection> SettingsStore::Connect(const fs::path& file) {
    auto c = std::make_unique<Connection>(file);
    // SQLite falls back to reading when it may not write; every Set would then fail.
    if (sqlite3_db_readonly(c->db.Handle(), "main") == 1) {
        throw StoreError("cannot write " + file.string() + ": the file is read-only for this user", SQLITE_READONLY);
    }
    c->db.Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    c->get.emplace(c->db, "SELECT value FROM settings WHERE key = ?1");
    c->has.emplace(c->db, "SELECT 1 FROM settings WHERE key = ?1");
    c->set.emplace(c->db,
                   "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    c->remove.emplace(c->db, "DELETE FROM settings WHERE key = ?1");
    return c;
}

void SettingsStore::OpenOrRecover() {
    std::error_code ec;
    const bool wasEmpty = fs::is_regular_file(file_, ec) && fs::file_size(file_, ec) == 0 && !ec;
    try {
        connection_ = Connect(file_);
        saves_ = true;
        // SQLite takes a file of no bytes for a new database; what it held is gone.
        if (wasEmpty && !SqliteStatement(connection_->db, "SELECT 1 FROM settings LIMIT 1").Step()) {
            Log::Error("settings database " + file_.string() +
                       " was empty (0 bytes): no saved value could be read; started a new one");
        }
        return;
    } catch (const StoreError& e) {
        if (IsAccess(e.Code())) return OpenInMemory(e);
        if (!IsDamage(e.Code()) || !fs::exists(file_)) {
            throw StoreError("settings database " + file_.string() + ": " + e.what(), e.Code());
        }
        if (e.Code() == SQLITE_CORRUPT_INDEX && RepairIndex(e)) return;
        fs::path aside = MoveAside(file_);
        Log::Error("settings database " + file_.string() + " is unreadable (" + e.what() + "); moved it to " +
                   aside.string() + " and started a new one");
    }
    try {
        connection_ = Connect(file_);
        saves_ = true;
    } catch (const StoreError& e) {
        throw StoreError("cannot create settings database " + file_.string() + ": " + e.what(), e.Code());
    }
}

bool SettingsStore::RepairIndex(const StoreError& fault) {
    fs::path copy = CopyAside(file_);
    std::vector<std::string> doubled;
    try {
        {
            SqliteDb db(file_);
            try {
                db.Exec("REINDEX");
            } catch (const StoreError& e) {
                // Two rows under one key (saved while the index missed the first).
                if ((e.Code() & 0xff) != SQLITE_CONSTRAINT) throw;
                doubled = KeepNewestRows(db);
                if (doubled.empty()) throw;
            }
        }
        connection_ = Connect(file_);
        saves_ = true;
    } catch (const StoreError& e) {
        Log::Error("settings database " + file_.string() + ": " + fault.what() + "; rebuilding the index failed (" +
                   e.what() + "); a copy is at " + copy.string());
        return false;
    }
    std::string kept;
    for (const std::string& key : doubled) kept += (kept.empty() ? "" : ", ") + Quoted(key);
    Log::Error("settings database " + file_.string() + ": " + fault.what() + "; rebuilt the index from the table, " +
               (doubled.empty() ? std::string("no row lost")
                                : "keeping only the last written row of each key held twice: " + kept) +
               "; the damaged file is kept at " + copy.string());
    return true;
}

void SettingsStore::OpenInMemory(const StoreError& fault) {
    auto rows = ReadRows(file_);
    auto c = Connect(":memory:");
    {
        SqliteTransaction t(c->db);
        for (const auto& [key, value] : rows) {
            c->set->Reset();
            c->set->Bind(1, key).Bind(2, value).Run();
        }
        t.Commit();
    }
    connection_ = std::move(c);
    saves_ = false;
    Log::Error("settings database " + file_.string() + " cannot be opened for writing (" + fault.what() +
               "); nothing is moved or changed, and nothing is saved this run" +
               (rows.empty() ? std::string() : " (its " + std::to_string(rows.size()) + " stored values were read)"));
}

bool SettingsStore::Saves() const {
    std::lock_guard lock(mutex_);
    return saves_;
}

void SettingsStore::Reopen(const fs::path& file) {
    WaitForWrites();
    std::lock_guard lock(mutex_);
    fs::path old = file_;
    file_ = file;
    try {
        OpenOrRecover();  // replaces the connection only on success
    } catch (...) {
        file_ = old;
        throw;
    }
}

void SettingsStore::Fail(const StoreError& error, std::string_view operation, std::string_view key) const {
    throw StoreError("settings store " + file_.string() + ": cannot " + std::string(operation) + " key " + Quoted(key) +
                         ": " + error.what(),
                     error.Code());
}

namespace {

// Runs body on a freshly reset statement and leaves it reset, also on failure.
template <class Body>
auto WithStatement(SqliteStatement& statement, Body body) {
    struct Resetter {
        SqliteStatement& s;
        ~Resetter() { s.Reset(); }
    } resetter{statement};
    statement.Reset();
    return body(statement);
}

}  // namespace

std::optional<std::string> SettingsStore::Handed(std::string_view key) const {
    std::lock_guard lock(queueMutex_);
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
        if (it->key == key) return it->value;
    }
    return std::nullopt;
}

std::optional<std::string> SettingsStore::Find(std::string_view key) const {
    // A write still on its way is what the key holds.
    if (auto value = Handed(key)) return value;
    std::lock_guard lock(mutex_);
    try {
        return WithStatement(*connection_->get, [&](SqliteStatement& get) {
            std::optional<std::string> value;
            if (get.Bind(1, key).Step()) value = get.Text(0);
            return value;
        });
    } catch (const StoreError& e) {
        Fail(e, "read", key);
    }
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (key.empty()) throw StoreError("settings store " + file_.string() + ": cannot write an empty key");
    WaitForWrites();
    Write(key, value);
}

void SettingsStore::SetStringInBackground(std::string_view key, std::string_view value, WriteDone done) {
    if (key.empty()) throw StoreError("settings store " + file_.string() + ": cannot write an empty key");
    {
        std::lock_guard lock(queueMutex_);
        auto waiting = queue_.begin() + (writing_ ? 1 : 0);
        auto same = std::find_if(waiting, queue_.end(), [&](const HandedWrite& w) { return w.key == key; });
        if (same != queue_.end()) {
            same->value = std::string(value);
            if (done) same->done.push_back(std::move(done));
        } else {
            HandedWrite w{std::string(key), std::string(value), {}};
            if (done) w.done.push_back(std::move(done));
            queue_.push_back(std::move(w));
        }
#ifdef __EMSCRIPTEN__
    }
    // A page has no threads: the queue is written here, at once (a report that
    // writes again adds to the queue this loop is writing).
    std::unique_lock lock(queueMutex_);
    while (!writing_ && !queue_.empty()) WriteFront(lock);
#else
        if (!writer_.joinable()) writer_ = std::thread([this] { RunWriter(); });
    }
    queueChanged_.notify_all();
#endif
}

void SettingsStore::WaitForWrites() {
    std::unique_lock lock(queueMutex_);
    // A report that writes again runs on the writer thread: it must not wait for itself.
    if (writer_.get_id() == std::this_thread::get_id()) return;
#ifdef __EMSCRIPTEN__
    return;  // written as they were handed over; one still waiting is a report's own
#endif
    queueChanged_.wait(lock, [this] { return queue_.empty(); });
}

void SettingsStore::RunWriter() {
    std::unique_lock lock(queueMutex_);
    while (true) {
        queueChanged_.wait(lock, [this] { return stopWriter_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        WriteFront(lock);
    }
}

void SettingsStore::WriteFront(std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    std::string key = queue_.front().key, value = queue_.front().value;
    lock.unlock();
    std::optional<StoreError> error;
    try {
        Write(key, value);
    } catch (const StoreError& e) {
        error = e;
    }
    lock.lock();
    std::vector<WriteDone> done = std::move(queue_.front().done);
    lock.unlock();
    if (error && done.empty()) Log::Error(error->what());
    for (WriteDone& d : done) {
        try {
            d(error ? &*error : nullptr);
        } catch (const std::exception& e) {
            Log::Error(std::string("settings store ") + file_.string() + ": a write's report failed: " + e.what());
        }
    }
    // Off the queue once reported: WaitForWrites returns after the reports.
    lock.lock();
    queue_.pop_front();
    writing_ = false;
    queueChanged_.notify_all();
}

void SettingsStore::StopWriter() {
    {
        std::lock_guard lock(queueMutex_);
        stopWriter_ = true;
    }
    queueChanged_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void SettingsStore::Write(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    try {
        WithStatement(*connection_->set, [&](SqliteStatement& set) {
            set.Bind(1, key).Bind(2, value).Run();
            return true;
        });
    } catch (const StoreError& e) {
        Fail(e, "write", key);
    }
    Persisted();
}

bool SettingsStore::HasKey(std::string_view key) const {
    if (Handed(key)) return true;
    std::lock_guard lock(mutex_);
    try {
        return WithStatement(*connection_->has, [&](SqliteStatement& has) { return has.Bind(1, key).Step(); });
    } catch (const StoreError& e) {
        Fail(e, "read", key);
    }
}

bool SettingsStore::DeleteKey(std::string_view key) {
    WaitForWrites();
    std::lock_guard lock(mutex_);
    try {
        return WithStatement(*connection_->remove, [&](SqliteStatement& remove) {
            remove.Bind(1, key).Run();
            bool removed = sqlite3_changes(connection_->db.Handle()) > 0;
            if (removed) Persisted();
            return removed;
        });
    } catch (const StoreError& e) {
        Fail(e, "delete", key);
    }
}

namespace {

// Integers through the standard library, floats through FloatChars (the same text).
template <class T>
std::from_chars_result FromText(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return FloatFromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

template <class T>
std::to_chars_result ToText(char* first, char* last, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return FloatToChars(first, last, value);
    } else {
        return std::to_chars(first, last, value);
    }
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = FromText(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    auto [ptr, ec] = ToText(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

}  // namespace

#ifdef __EMSCRIPTEN__
void SettingsStore::Persisted() { brindle_store_written(); }
#else
void SettingsStore::Persisted() {}
#endif

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto text = Find(key);
    if (!text) return defaultValue;
    if (auto value = ParseNumber<int>(*text)) return *value;
    Log::Warning("settings store " + file_.string() + ": key " + Quoted(key) + " holds '" + text->substr(0, 40) +
                 "', not an integer; using " + std::to_string(defaultValue));
    return defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) { SetString(key, NumberText(value)); }

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto text = Find(key);
    if (!text) return defaultValue;
    if (auto value = ParseNumber<float>(*text)) return *value;
    Log::Warning("settings store " + file_.string() + ": key " + Quoted(key) + " holds '" + text->substr(0, 40) +
                 "', not a number; using " + NumberText(defaultValue));
    return defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) { SetString(key, NumberText(value)); }

void SettingsStore::Flush() {
    WaitForWrites();
    std::lock_guard lock(mutex_);
    connection_->db.Checkpoint();
}

SettingsStore& SettingsStore::Main() {
    auto& s = Main_();
    std::lock_guard lock(s.mutex);
    if (!s.store) {
        if (!s.dataDir) s.dataDir = PlatformDataDir();
        s.store = Open(*s.dataDir);
    }
    return *s.store;
}

void SettingsStore::SetDataDir(const fs::path& dir) {
    if (dir.empty()) throw StoreError("data folder: empty path");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw StoreError("cannot create data folder " + dir.string() + ": " + ec.message());
    fs::path absolute = fs::absolute(dir, ec);
    if (ec) absolute = dir;
    auto& s = Main_();
    std::lock_guard lock(s.mutex);
    if (s.store) s.store->Reopen(absolute / kFileName);
    s.dataDir = absolute;
}

fs::path SettingsStore::DataDir() {
    auto& s = Main_();
    std::lock_guard lock(s.mutex);
    if (!s.dataDir) s.dataDir = PlatformDataDir();
    return *s.dataDir;
}

}  // namespace engine
