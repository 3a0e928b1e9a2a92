#include "platform/runtime/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LogState {
    // Held while listeners are called, and by RemoveListener: once that returns,
    // the listener is not running and is never called again. Recursive so that a
    // listener may log or remove listeners itself.
    std::recursive_mutex dispatch;
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    long size = 0;
    bool keepsNotes = false;
    bool quiet = false;
    int nextToken = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
    // Built on first use, so logging works even during the start-up of other static objects.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

// "2026-12-24 13:58:01.123": the local time of a line in the log file.
const char* LocalTimestamp(char* out, std::size_t size) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::size_t n = std::strftime(out, size, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(out + n, size - n, ".%03d", millis);
    return out;
}

// The file is rotated before a line would take it past this size; the older
// files are "<path>.1" (the newest) to "<path>.3".
constexpr long kFileMaxBytes = 2 * 1024 * 1024;
constexpr int kFileOldCopies = 3;

std::string Numbered(const std::string& path, int n) { return path + "." + std::to_string(n); }

// Moves the full file aside as "<path>.1" (shifting older copies up, the
// oldest goes) and starts a new one. Called with the state's lock held.
void Rotate(LogState& s) {
    std::fclose(s.file);
    std::remove(Numbered(s.path, kFileOldCopies).c_str());
    for (int n = kFileOldCopies - 1; n >= 1; --n) {
        std::rename(Numbered(s.path, n).c_str(), Numbered(s.path, n + 1).c_str());
    }
    std::rename(s.path.c_str(), Numbered(s.path, 1).c_str());
    s.file = std::fopen(s.path.c_str(), "a");
    s.size = 0;
}

// Routine lines go to the file only when BRINDLE_LOG_LEVEL asks for them.
bool FileKeepsNotes() {
    const char* level = std::getenv("BRINDLE_LOG_LEVEL");
    return level && std::string_view(level) == "debug";
}

// One line to stderr (when asked), the file and the listeners.
void EmitLine(LogLevel level, std::string_view line, bool toStderr, bool routine) {
    auto& s = State();
    std::lock_guard calling(s.dispatch);
    std::vector<Log::Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        const char* prefix = Prefix(level);
        if (toStderr && !s.quiet) {
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        }
        if (s.file && (!routine || s.keepsNotes)) {
            char stamp[40];
            LocalTimestamp(stamp, sizeof stamp);
            long bytes = static_cast<long>(std::strlen(stamp) + 1 + std::strlen(prefix) + line.size() + 1);
            if (s.size > 0 && s.size + bytes > kFileMaxBytes) Rotate(s);
            if (s.file) {
                std::fprintf(s.file, "%s %s%.*s\n", stamp, prefix, static_cast<int>(line.size()), line.data());
                std::fflush(s.file);
                s.size += bytes;
            }
        }
        for (auto& [token, l] : s.listeners) listeners.push_back(l);
    }
    for (auto& l : listeners) l(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Note(std::string_view line) { EmitLine(LogLevel::Info, line, false, true); }

void Log::Write(LogLevel level, std::string_view line) { Emit(level, line, true); }

void Log::Emit(LogLevel level, std::string_view line, bool toStderr) { EmitLine(level, line, toStderr, false); }

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    s.size = 0;
    s.keepsNotes = FileKeepsNotes();
    if (!path.empty()) {
        s.file = std::fopen(path.c_str(), "a");
        if (!s.file) {
            std::fprintf(stderr, "warning: cannot open log file %s\n", path.c_str());
        } else if (std::fseek(s.file, 0, SEEK_END) == 0) {
            s.size = std::max(0L, std::ftell(s.file));
        }
    }
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) {
    auto& s = State();
    // Waits for an Emit running on another thread to finish its listener calls.
    std::lock_guard calling(s.dispatch);
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](auto& p) { return p.first == token; });
}

void Log::SetQuiet(bool quiet) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

LogCapture::LogCapture()
    : token_(Log::AddListener([this](LogLevel level, std::string_view line) {
          std::lock_guard lock(mutex_);
          text_ += Prefix(level);
          text_ += line;
          text_ += '\n';
      })) {}

// Unregisters before the members are destroyed, as the listener writes to them through `this`.
LogCapture::~LogCapture() { Log::RemoveListener(token_); }

std::string LogCapture::Text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return text_.find(text) != std::string::npos;
}

int LogCapture::Count(std::string_view text) const {
    // An empty search text would match without advancing, and the loop below would not end.
    if (text.empty()) return 0;
    std::lock_guard lock(mutex_);
    int n = 0;
    // Matches don't overlap: "aa" is counted once in "aaa".
    for (auto pos = text_.find(text); pos != std::string::npos; pos = text_.find(text, pos + text.size())) ++n;
    return n;
}

}  // namespace engine
