#pragma once
// The key-value settings store: string values by key in a SQLite database in
// the user's data folder. Set is atomic and durable when it returns; a write
// handed to the store's writer thread is so when its report comes. A process
// killed at any moment leaves each key at its old value or its new one.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/store/SqliteDb.h"

namespace engine {

class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";

    // Opens "<dir>/settings.db", creating the folder and the file when missing.
    // A damaged database is moved aside (see the constructor).
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dir);

    // Opens the database file. What happens to a file that is not sound:
    // - a key index that disagrees with its table: a copy of the file (and of
    //   its -wal) is kept as "<file>.corrupt-<UTC time>", the index is rebuilt
    //   from the table and an error line names both paths; no row is lost and
    //   none can be shadowed by a second row under the same key;
    // - not a database, or damaged pages: the file is renamed to
    //   "<file>.corrupt-<UTC time>" (its -wal and -shm files too), an error line
    //   names both paths, and a fresh database takes its place;
    // - no access (permissions, a read-only file, a blocked -wal file): nothing
    //   is moved or changed; the values are read when the file can be read, the
    //   run goes on with them in memory (Saves() is false) and one error line
    //   says what is wrong and that nothing is saved.
    // Throws StoreError for other faults (busy, full disk).
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process-wide store in DataDir(), opened on first use.
    static SettingsStore& Main();
    // The data folder: the one set here (created when missing), else the
    // platform's per-user folder for this product. Setting it again re-points Main().
    static void SetDataDir(const std::filesystem::path& dir);
    static std::filesystem::path DataDir();

    std::optional<std::string> Find(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Waits for the writes handed to the writer thread, then writes this one.
    void SetString(std::string_view key, std::string_view value);

    // Hands a write to the store's writer thread and returns at once, so the
    // caller never waits for the disk. Writes reach the file in the order they
    // were handed over (and before any later SetString or DeleteKey); `done`
    // runs on the writer thread once the value is on disk (nullptr) or the
    // write failed (the error; with no `done` the error is logged). A write of
    // the same key still waiting is replaced by this one (its `done` then runs
    // with this one's). Reads see a handed-over value at once.
    using WriteDone = std::function<void(const StoreError* error)>;
    void SetStringInBackground(std::string_view key, std::string_view value, WriteDone done = {});
    // Returns once every write handed over before has ended.
    void WaitForWrites();
    bool HasKey(std::string_view key) const;
    // True when the key was there.
    bool DeleteKey(std::string_view key);

    // Numbers are kept as their shortest exact text. A stored text that is not
    // such a number gives the default and a warning naming the file and key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);

    // Every Set is already on disk; this folds the write-ahead log into the main file.
    void Flush();

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be opened for writing: Set changes only
    // this run's values in memory.
    bool Saves() const;

private:
    struct Connection;
    // After a write: the browser build copies the data folder to lasting storage.
    static void Persisted();
    static std::unique_ptr<Connection> Connect(const std::filesystem::path& file);
    void OpenOrRecover();
    bool RepairIndex(const StoreError& fault);
    void OpenInMemory(const StoreError& fault);
    void Reopen(const std::filesystem::path& file);
    [[noreturn]] void Fail(const StoreError& error, std::string_view operation, std::string_view key) const;
    void Write(std::string_view key, std::string_view value);
    std::optional<std::string> Handed(std::string_view key) const;
    void RunWriter();
    // Writes and reports the queue's front, then takes it off (lock held on entry and exit).
    void WriteFront(std::unique_lock<std::mutex>& lock);
    void StopWriter();

    struct HandedWrite {
        std::string key, value;
        std::vector<WriteDone> done;
    };

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::unique_ptr<Connection> connection_;
    bool saves_ = true;

    // The writer thread's queue; its front is being written while writing_.
    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<HandedWrite> queue_;
    bool writing_ = false;
    bool stopWriter_ = false;
    std::thread writer_;
};

}  // namespace engine
