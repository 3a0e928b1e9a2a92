#pragma once
// The store page of the app and the feedback mail, opened through the platform.
#include <string>
#include <string_view>

#include "framework/util/CompareType.h"

namespace Brindle {

class Release_C {
public:
    static constexpr std::string_view AndroidStoreHost = "https://play.google.com";
    static constexpr std::string_view IOSStoreHost = "https://apps.apple.com";
    static constexpr std::string_view AndroidStorePath = "/store/apps/details?id={0}";
    static constexpr std::string_view IOSStorePath = "/app/{0}";

    // The link OpenURL_Store_Func opens; empty for PC and unknown platforms.
    // A blank identifier stands for the running app's own.
    static std::string GetStoreURL_Func(std::string_view identifier, PlatformType platformType);
    // False when nothing was opened.
    static bool OpenURL_Store_Func(std::string_view identifier, PlatformType platformType);

    // "mailto:" link with the subject (blank: "<product>, Feedback.") and a
    // body holding the device model, operating system and app version.
    static std::string GetMailURL_Func(std::string_view receiver, std::string_view subject = {});
    static bool OpenMail_Func(std::string_view receiver, std::string_view subject = {});

    // Percent-escaping of a URL component with "+" written as "%20".
    static std::string EscapeURL_Func(std::string_view text);
};

}  // namespace Brindle
