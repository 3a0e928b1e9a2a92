/*
 * Answers questions about the machine, the app and the user's language, and hands links to a
 * launcher process or, under Emscripten, to a new browser tab. The language override and the
 * launcher's name live in one mutex-guarded object that the static methods reach through State().
 * Language detection tries its sources in a fixed order and turns each locale text into a value
 * with LanguageFromLocale. OpenURL puts a link through IsOpenableURL first, so a refused link
 * reaches neither a browser nor a process.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/device/AppIdentity.h"
#include "platform/device/BuildInfo.h"
#include "platform/runtime/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A link opens in a new tab, without giving the page it opens a hold on this one.
EM_JS(void, brindle_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
#endif

extern char** environ;

namespace engine {
namespace {

// One mutex covers both settings. The accessors copy values in and out under the lock, so no
// caller keeps a reference to a field another thread may change.
struct DeviceState {
    std::mutex mutex;
    std::optional<SystemLanguage> languageOverride;
    std::string launcher = "xdg-open";
};

// Built on the first call; C++ runs this initialisation once even when several threads arrive
// together.
DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string Trim(std::string text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// A file that cannot be opened gives an empty string, the same as an empty first line; Model()
// relies on that to fall back to uname.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = Trim(line.substr(12));
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // With "Debian" in quotes, 8 characters, substr(1, 6) leaves the bare name.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

// The URL as a log can show it: control bytes escaped.
std::string Printable(std::string_view url) {
    std::string out;
    // Unsigned, so UTF-8 bytes from 0x80 up do not compare as negative and get escaped with the
    // control bytes.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Only `text` is folded to lower case, so `prefix` must be given in lower case already.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

SystemLanguage Device::Language() {
    if (auto forced = LanguageOverride()) return *forced;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        SystemLanguage found = SystemLanguage::Unknown;
        // SDL ends the list with an entry whose language is null.
        for (SDL_Locale* l = locales; l->language && found == SystemLanguage::Unknown; ++l) {
            std::string name = l->language;
            // The country matters for Chinese: "zh" with "TW" becomes "zh_TW", which maps to the
            // traditional script.
            if (l->country) name += std::string("_") + l->country;
            found = LanguageFromLocale(name);
        }
        SDL_free(locales);
        if (found != SystemLanguage::Unknown) return found;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Unset and empty variables are passed over alike. A value such as "C" maps to Unknown, so
        // the next variable still gets its turn.
        if (!value || !*value) continue;
        SystemLanguage language = LanguageFromLocale(value);
        if (language != SystemLanguage::Unknown) return language;
    }
    return SystemLanguage::Unknown;
}

void Device::SetLanguageOverride(std::optional<SystemLanguage> language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride = language;
}

std::optional<SystemLanguage> Device::LanguageOverride() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.languageOverride;
}

std::string Device::Model() {
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) return product;
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return std::string(names.sysname) + " " + names.machine;
}

std::string Device::OperatingSystem() {
    utsname names{};
    std::string kernel = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release + " " + names.machine
                                            : std::string("unknown kernel");
    std::string distribution = OsReleaseName();
    return distribution.empty() ? kernel : distribution + " (" + kernel + ")";
}

std::string Device::AppVersion() { return std::string(BuildInfo::kVersion); }
std::string Device::ProductName() { return AppIdentity::Current().product; }
std::string Device::AppIdentifier() { return AppIdentity::Current().appIdentifier; }

bool Device::IsOpenableURL(std::string_view url) {
    // Control bytes are refused anywhere in the link, before the scheme is looked at.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        // Something must follow the scheme: "mailto:" alone has 7 characters and is refused,
        // "mailto:a" has 8 and passes.
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("Device: refused to open URL '" + Printable(url) +
                     "': only http://, https:// and mailto: links are opened");
        return false;
    }
#ifdef __EMSCRIPTEN__
    std::string link(url);
    brindle_open_tab(link.c_str());
    Log::Info("Device: opened '" + Printable(url) + "' in a new tab");
    return true;
#endif
    std::string launcher = UrlLauncher();
    std::string argument(url);
    // The pointers lead into the two local strings, which therefore have to stay alive and
    // unchanged until posix_spawnp returns.
    std::vector<char*> argv = {launcher.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, launcher.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Error("Device: cannot start URL launcher '" + launcher + "' for '" + argument + "': " + std::strerror(rc));
        return false;
    }
    // Reap the launcher without holding up the caller.
    std::thread([pid, launcher, argument] {
        // The lambda holds copies, because OpenURL has usually returned by the time the launcher
        // exits.
        int status = 0;
        // Death by a signal counts as a failure too. The logged status is the raw wait status, so
        // on Linux an exit code of 3 shows as 768.
        if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("Device: URL launcher '" + launcher + "' failed for '" + argument + "' (status " +
                         std::to_string(status) + ")");
        }
    }).detach();
    return true;
}

void Device::SetUrlLauncher(std::string launcher) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An empty name restores the default.
    s.launcher = launcher.empty() ? std::string("xdg-open") : std::move(launcher);
}

std::string Device::UrlLauncher() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.launcher;
}

std::string Device::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where each byte turns into three characters.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // The high four bits come first: a space, 0x20, gives "%20", and the two UTF-8 bytes
            // of "é" give "%C3%A9".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
