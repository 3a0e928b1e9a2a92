#pragma once
// The listeners an app hands to the ads SDK. Reports arrive on the main thread,
// in a frame after the call or event that caused them, never inside an SDK call.
// A listener that is an engine Object (a component) is held weakly: once it is
// destroyed its pending reports are dropped.
#include <string>

#include "platform/sdk/ads/AdsErrors.h"

namespace engine {

class IInitializationListener {
public:
    virtual ~IInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class ILoadListener {
public:
    virtual ~ILoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
};

class IShowListener {
public:
    virtual ~IShowListener() = default;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
    virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
};

}  // namespace engine
