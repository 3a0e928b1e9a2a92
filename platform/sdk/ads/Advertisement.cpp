/*
 * Forwards an app's ad calls to the AdsNetwork of the current world and keeps no state of its own
 * here. The three requests use World::Current, while the queries and the language setting use
 * World::TryCurrent and cope with having no world.
 */
#include "platform/sdk/ads/Advertisement.h"

#include "platform/sdk/ads/AdsNetwork.h"

namespace engine {

void Advertisement::Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener) {
    AdsNetwork::Of(World::Current()).Initialize(gameId, testMode, listener);
}

bool Advertisement::IsInitialized() {
    World* w = World::TryCurrent();
    return w && AdsNetwork::Of(*w).IsInitialized();
}

void Advertisement::Load(const std::string& placementId, ILoadListener* listener) {
    AdsNetwork::Of(World::Current()).Load(placementId, listener);
}

void Advertisement::Show(const std::string& placementId, IShowListener* listener) {
    AdsNetwork::Of(World::Current()).Show(placementId, listener);
}

bool Advertisement::IsShowing() {
    World* w = World::TryCurrent();
    return w && AdsNetwork::Of(*w).IsShowing();
}

void Advertisement::SetLanguage(SystemLanguage language) {
    // Without a world the language is dropped, not kept for a later one.
    if (World* w = World::TryCurrent()) AdsNetwork::Of(*w).SetLanguage(language);
}

}  // namespace engine
