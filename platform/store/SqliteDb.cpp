#include "platform/store/SqliteDb.h"

#include <sqlite3.h>

namespace engine {

SqliteDb::SqliteDb(const std::filesystem::path& file, bool verify) : file_(file) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw StoreError("cannot open database " + file_.string() + ": " + message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    // Until the file proves sound, closing must not fold the log into it (or delete the log).
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        // journal_mode answers with a row; read it so a non-database fails here.
#ifdef __EMSCRIPTEN__
        // The page's files live in memory and are copied to the browser's storage
        // whole: a rollback journal needs no shared memory and leaves one file.
        SqliteStatement mode(*this, "PRAGMA journal_mode=DELETE");
#else
        SqliteStatement mode(*this, "PRAGMA journal_mode=WAL");
#endif
        mode.Step();
        Exec("PRAGMA synchronous=FULL");
        if (verify) Verify();
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

namespace {

// The faults integrity_check reports when an index and its table disagree.
bool IsIndexFault(const std::string& line) {
    // Matches fragments because the rest of the line varies, as in "row 3 missing from index
    // sqlite_autoindex_settings_1".
    for (const char* what : {"missing from index ", "wrong # of entries in index ", "non-unique entry in index "}) {
        if (line.find(what) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void SqliteDb::Verify() {
    // quick_check never compares an index with its table: a damaged key index
    // would pass it and make keyed lookups miss rows that exist.
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A size that cannot be read, as with ":memory:", selects the full check.
    bool full = ec || size <= kFullCheckBytes;
    SqliteStatement check(*this, full ? "PRAGMA integrity_check(20)" : "PRAGMA quick_check(20)");
    std::string report;
    bool indexOnly = true;
    while (check.Step()) {
        std::string line = check.Text(0);
        if (line == "ok") return;
        // One line of another kind is enough to rule out a mere index fault.
        if (!IsIndexFault(line)) indexOnly = false;
        report += (report.empty() ? "" : "; ") + line;
    }
    // With no lines indexOnly is still true, so this case must be caught before the choice below.
    if (report.empty()) throw StoreError("integrity check failed: no answer", SQLITE_CORRUPT);
    throw StoreError((indexOnly ? "index does not match its table: " : "integrity check failed: ") + report,
                     indexOnly ? SQLITE_CORRUPT_INDEX : SQLITE_CORRUPT);
}

void SqliteDb::Fail(int code, std::string_view what) const {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    throw StoreError(std::string(what) + ": " + message + " (" + file_.string() + ")", code);
}

void SqliteDb::Exec(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw StoreError(text + ": " + message + " (" + file_.string() + ")", rc);
    }
}

void SqliteDb::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy is tolerated: commits not yet folded in remain in the log and are not lost.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) Fail(rc, "checkpoint");
}

SqliteStatement::SqliteStatement(SqliteDb& db, std::string_view sql) : db_(db), sql_(sql) {
    int rc = sqlite3_prepare_v2(db_.Handle(), sql_.data(), static_cast<int>(sql_.size()), &stmt_, nullptr);
    // A failed prepare leaves stmt_ null, so nothing leaks although the destructor will not run.
    if (rc != SQLITE_OK) db_.Fail(rc, sql_);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end after this call.
    int rc = sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) db_.Fail(rc, "bind parameter " + std::to_string(index) + " of " + sql_);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) db_.Fail(rc, "bind parameter " + std::to_string(index) + " of " + sql_);
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Leaves the statement reusable; the reset keeps the error message that Fail reads next.
    sqlite3_reset(stmt_);
    db_.Fail(rc, sql_);
}

void SqliteStatement::Run() {
    while (Step()) {}
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps old bindings, and a forgotten Bind would then reuse the previous
    // value.
    sqlite3_clear_bindings(stmt_);
}

// NULL and empty text both come back empty; IsNull tells them apart.
std::string SqliteStatement::Text(int column) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// IMMEDIATE takes the write lock now, so a busy database shows up here and not midway through the
// block.
SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.Exec("COMMIT");
    // Reached only if COMMIT succeeded; otherwise the destructor still rolls back.
    open_ = false;
}

}  // namespace engine
