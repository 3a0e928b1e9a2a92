#pragma once
// What the build says about the app.
#include <string_view>

namespace engine::BuildInfo {

inline constexpr std::string_view kOrganization = "Brindle";
inline constexpr std::string_view kProductName = "Brindle";
inline constexpr std::string_view kAppIdentifier = "com.brindle.game";
#ifdef BRINDLE_VERSION
inline constexpr std::string_view kVersion = BRINDLE_VERSION;
#else
inline constexpr std::string_view kVersion = "0.0.0";
#endif

}  // namespace engine::BuildInfo
