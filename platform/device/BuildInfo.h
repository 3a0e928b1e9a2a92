#pragma once
// What the build says about the framework (the game's names are its AppIdentity).
#include <string_view>

namespace engine::BuildInfo {

#ifdef BRINDLE_VERSION
inline constexpr std::string_view kVersion = BRINDLE_VERSION;
#else
inline constexpr std::string_view kVersion = "0.0.0";
#endif

}  // namespace engine::BuildInfo
