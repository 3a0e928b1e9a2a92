#pragma once
// A thin RAII layer over one SQLite connection: prepared statements with bound
// parameters only, and errors that name the database file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Raised for any storage failure; the message names the file (and the key when there is one).
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
    // The SQLite result code (primary and extended), 0 when the fault is not SQLite's.
    int Code() const { return code_; }

private:
    int code_;
};

class SqliteDb;

// One prepared statement; reset and rebound before each use.
class SqliteStatement {
public:
    SqliteStatement(SqliteDb& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    // Runs one step; true while a row is available.
    bool Step();
    // Runs to completion, ignoring rows.
    void Run();
    void Reset();

    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    SqliteDb& db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

class SqliteDb {
public:
    static constexpr std::uintmax_t kFullCheckBytes = 64 * 1024 * 1024;

    // Opens (creating when missing) the database file with WAL journaling,
    // synchronous=FULL and a busy time-out, so a committed write survives a crash.
    // With verify, also checks the file's integrity (in full, index against
    // table, for files up to kFullCheckBytes; the quicker check above that) and
    // throws StoreError when it fails: SQLITE_CORRUPT_INDEX when only an index
    // disagrees with its table (REINDEX rebuilds it), SQLITE_CORRUPT otherwise.
    // A file that fails is left as it was, write-ahead log included.
    explicit SqliteDb(const std::filesystem::path& file, bool verify = false);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    const std::filesystem::path& File() const { return file_; }
    sqlite3* Handle() const { return db_; }

    // Runs statements without parameters (schema, pragmas).
    void Exec(std::string_view sql);
    // Writes the write-ahead log back into the main file.
    void Checkpoint();

    // Throws StoreError "<what>: <sqlite message> (<file>)" for a failed result code.
    [[noreturn]] void Fail(int code, std::string_view what) const;

private:
    void Verify();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

// Runs a block as one transaction: committed by Commit(), rolled back otherwise.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDb& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteDb& db_;
    bool open_ = true;
};

}  // namespace engine
