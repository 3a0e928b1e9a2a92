#include "platform/store/SettingsStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <system_error>

#include "platform/device/BuildInfo.h"
#include "platform/runtime/Log.h"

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

// Every row of a database opened read-only; empty when it cannot be read.
std::vector<std::pair<std::string, std::string>> ReadRows(const fs::path& file) {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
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
            if (rc != SQLITE_DONE) rows.clear();
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(db);
    return rows;
}

// The per-user folder SDL picks for this product (created by SDL).
fs::path PlatformDataDir() {
    char* pref =
        SDL_GetPrefPath(std::string(BuildInfo::kOrganization).c_str(), std::string(BuildInfo::kProductName).c_str());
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

SettingsStore::~SettingsStore() = default;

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
    try {
        connection_ = Connect(file_);
        saves_ = true;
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
    try {
        {
            SqliteDb db(file_);
            db.Exec("REINDEX");
        }
        connection_ = Connect(file_);
        saves_ = true;
    } catch (const StoreError& e) {
        // Rows the index cannot hold (two under one key): the file goes aside whole.
        Log::Error("settings database " + file_.string() + ": " + fault.what() + "; rebuilding the index failed (" +
                   e.what() + "); a copy is at " + copy.string());
        return false;
    }
    Log::Error("settings database " + file_.string() + ": " + fault.what() +
               "; rebuilt the index from the table, no row lost; "
               "the damaged file is kept at " +
               copy.string());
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

std::optional<std::string> SettingsStore::Find(std::string_view key) const {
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
    std::lock_guard lock(mutex_);
    if (key.empty()) throw StoreError("settings store " + file_.string() + ": cannot write an empty key");
    try {
        WithStatement(*connection_->set, [&](SqliteStatement& set) {
            set.Bind(1, key).Bind(2, value).Run();
            return true;
        });
    } catch (const StoreError& e) {
        Fail(e, "write", key);
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    try {
        return WithStatement(*connection_->has, [&](SqliteStatement& has) { return has.Bind(1, key).Step(); });
    } catch (const StoreError& e) {
        Fail(e, "read", key);
    }
}

bool SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    try {
        return WithStatement(*connection_->remove, [&](SqliteStatement& remove) {
            remove.Bind(1, key).Run();
            return sqlite3_changes(connection_->db.Handle()) > 0;
        });
    } catch (const StoreError& e) {
        Fail(e, "delete", key);
    }
}

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

}  // namespace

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
