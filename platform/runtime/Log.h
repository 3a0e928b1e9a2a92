#pragma once
// Log lines go to stderr and, once a data folder is known, to brindle.log in it
// (each line starts with its local date and time; rotated at 2 MB, 3 kept).
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    // A routine line (each save): for listeners, and for the file only when
    // BRINDLE_LOG_LEVEL=debug; never for the terminal.
    static void Note(std::string_view line);

    // Appends later lines to this file, "<path>.1" ... ".3" the older (empty: stop).
    static void SetFile(const std::string& path);
    // Lets tests see log lines; returns a token for RemoveListener. Listeners are
    // called on the thread that logs, one line at a time.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static int AddListener(Listener listener);
    // Waits for a call of the listener under way on another thread; after it, the
    // listener is never called again.
    static void RemoveListener(int token);
    // Silences stderr (tests that expect errors); the file and listeners still get lines.
    static void SetQuiet(bool quiet);

private:
    static void Emit(LogLevel level, std::string_view line, bool toStderr);
};

// Collects log lines while alive, from any thread; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(std::string_view text) const;
    std::string Text() const;
    int Count(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::string text_;
    int token_;
};

}  // namespace engine
