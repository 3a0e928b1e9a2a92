#pragma once
// Log lines go to stderr and, once a data folder is known, to brindle.log in it.
#include <functional>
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

    // Appends every later line to this file as well (empty: stop).
    static void SetFile(const std::string& path);
    // Lets tests see log lines; returns a token for RemoveListener.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    // Silences stderr (tests that expect errors); the file and listeners still get lines.
    static void SetQuiet(bool quiet);
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(std::string_view text) const;
    const std::string& Text() const { return text_; }
    int Count(std::string_view text) const;

private:
    int token_;
    std::string text_;
};

}  // namespace engine
