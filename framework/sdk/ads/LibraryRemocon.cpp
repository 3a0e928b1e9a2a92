/*
 * Gets the ads configuration through the current world; having no world gives null without a log
 * line, while a failed load is logged first, so callers have to check the result.
 */
#include "framework/sdk/ads/LibraryRemocon.h"

#include <exception>

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace Brindle::SDK::Ads {

LibraryRemocon* LibraryRemocon::Instance() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    try {
        return world->LoadDataAsset<LibraryRemocon>(std::string(Path));
    } catch (const std::exception& e) {
        engine::Log::Error("LibraryRemocon: cannot load '" + std::string(Path) + "': " + e.what());
        return nullptr;
    }
}

BRINDLE_REGISTER(LibraryRemocon)

}  // namespace Brindle::SDK::Ads
