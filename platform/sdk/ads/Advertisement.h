#pragma once
// The ads SDK as an app calls it: initialize once with the game id, then load
// and show placements. Every call answers through its listener in a later
// frame, on the main thread; no listener method runs inside these calls.
// Calls act on the current world's AdsNetwork.
#include <string>

#include "platform/device/SystemLanguage.h"
#include "platform/sdk/ads/AdsListeners.h"

namespace engine {

class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener);
    static bool IsInitialized();
    static void Load(const std::string& placementId, ILoadListener* listener);
    static void Show(const std::string& placementId, IShowListener* listener);
    static bool IsShowing();
    // The language ads are shown in (Unknown: the device's).
    static void SetLanguage(SystemLanguage language);
    static constexpr const char* kVersion = "1.0.0";
};

}  // namespace engine
