/*
 * Builds store page and feedback mail links and hands them to the device to open. Each opening
 * function gets its link from the matching GetStoreURL_Func or GetMailURL_Func, which can also be
 * called alone to obtain the text without opening anything. EscapeURL_Func prepares the store
 * identifier, the default mail subject and the mail body. No state is kept between calls.
 */
#include "framework/util/Release_C.h"

#include "framework/util/Brindle_Library.h"
#include "platform/device/Device.h"
#include "platform/runtime/Format.h"

namespace Brindle {

std::string Release_C::GetStoreURL_Func(std::string_view identifier, PlatformType platformType) {
    std::string id = Brindle_Library::IsNullOrWhiteSpace_Func(identifier) ? engine::Device::AppIdentifier()
                                                                          : std::string(identifier);
    // Escaped before it fills the {0} of the path, so that reserved characters in an identifier
    // cannot change the structure of the link.
    id = EscapeURL_Func(id);
    switch (platformType) {
        case PlatformType::Android:
        // None shares the Android link, so an unset platform still yields a store page.
        case PlatformType::None: return std::string(AndroidStoreHost) + engine::Format::Composite(AndroidStorePath, id);
        case PlatformType::IOS: return std::string(IOSStoreHost) + engine::Format::Composite(IOSStorePath, id);
        case PlatformType::PC: break;
    }
    return {};
}

bool Release_C::OpenURL_Store_Func(std::string_view identifier, PlatformType platformType) {
    std::string url = GetStoreURL_Func(identifier, platformType);
    // An empty link, as for PC, returns false without calling the device.
    return !url.empty() && engine::Device::OpenURL(url);
}

std::string Release_C::EscapeURL_Func(std::string_view text) {
    std::string escaped = engine::Device::EscapeURL(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // In a mailto link a plus sign is read literally and not as a space, so "a+b" from the
        // device becomes "a%20b". This relies on the device escaping having already encoded a plus
        // that was part of the text.
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Release_C::GetMailURL_Func(std::string_view receiver, std::string_view subject) {
    std::string subjectText = Brindle_Library::IsNullOrWhiteSpace_Func(subject)
                                  ? EscapeURL_Func(engine::Device::ProductName() + ", Feedback.")
                                  : std::string(subject);
    std::string body = "--------------------------------\n\n\n\n\n\n--------------------------------\nDevice Model : " +
                       engine::Device::Model() + "\nDevice OS : " + engine::Device::OperatingSystem() +
                       "\nBundle Version : " + engine::Device::AppVersion() + "\n--------------------------------\n";
    // The body is escaped as a whole because its line breaks and spaces may not stand raw in a
    // link.
    return "mailto:" + std::string(receiver) + "?subject=" + subjectText + "&body=" + EscapeURL_Func(body);
}

bool Release_C::OpenMail_Func(std::string_view receiver, std::string_view subject) {
    return engine::Device::OpenURL(GetMailURL_Func(receiver, subject));
}

}  // namespace Brindle
