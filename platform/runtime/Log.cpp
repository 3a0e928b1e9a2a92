#include "platform/runtime/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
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
    bool quiet = false;
    int nextToken = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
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

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Note(std::string_view line) { Emit(LogLevel::Info, line, false); }

void Log::Write(LogLevel level, std::string_view line) { Emit(level, line, true); }

void Log::Emit(LogLevel level, std::string_view line, bool toStderr) {
    auto& s = State();
    std::lock_guard calling(s.dispatch);
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        const char* prefix = Prefix(level);
        if (toStderr && !s.quiet) {
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        }
        if (s.file) {
            char stamp[40];
            std::fprintf(s.file, "%s %s%.*s\n", LocalTimestamp(stamp, sizeof stamp), prefix,
                         static_cast<int>(line.size()), line.data());
            std::fflush(s.file);
        }
        for (auto& [token, l] : s.listeners) listeners.push_back(l);
    }
    for (auto& l : listeners) l(level, line);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (!path.empty()) {
        s.file = std::fopen(path.c_str(), "a");
        if (!s.file) std::fprintf(stderr, "warning: cannot open log file %s\n", path.c_str());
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
    if (text.empty()) return 0;
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto pos = text_.find(text); pos != std::string::npos; pos = text_.find(text, pos + text.size())) ++n;
    return n;
}

}  // namespace engine
