#pragma once
// Device and app information, and opening links in the user's browser or mail client.
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace engine {

class Device {
public:
    // The override when one is set, else the first language of the user's
    // preferred locales (SDL), then of LC_ALL, LC_MESSAGES and LANG, that maps
    // to a known language; Unknown when none does.
    static SystemLanguage Language();
    static void SetLanguageOverride(std::optional<SystemLanguage> language);
    static std::optional<SystemLanguage> LanguageOverride();

    // The machine's product name (DMI), else "<system> <machine>" from uname.
    static std::string Model();
    // The distribution's name when known, with the kernel: "Debian GNU/Linux 12 (Linux 6.1.0 x86_64)".
    static std::string OperatingSystem();
    static std::string AppVersion();
    static std::string ProductName();
    static std::string AppIdentifier();

    // Starts the URL launcher with the URL as its one argument (an argument
    // vector, never a shell). Only http://, https:// and mailto: links without
    // control characters are opened; others are refused with a warning naming
    // the URL. False when refused or when the launcher cannot be started.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);
    // The program that opens links: "xdg-open" (looked up on PATH) by default.
    static void SetUrlLauncher(std::string launcher);
    static std::string UrlLauncher();

    // Percent-escapes everything but letters, digits and "-._~" (UTF-8 bytes one by one).
    static std::string EscapeURL(std::string_view text);
};

}  // namespace engine
