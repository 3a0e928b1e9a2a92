#include "BrindleGameHooks.h"

#include "BrindleSourceDir.h"
#include "platform/device/BuildInfo.h"

namespace brindle_app {

GameInfo BrindleGameInfo() {
    GameInfo info;
    info.name = "brindle-game";
    info.version = std::string(engine::BuildInfo::kVersion);
#ifdef BRINDLE_BUILD_ID
    info.buildId = BRINDLE_BUILD_ID;
#endif
    info.defaultScenes = {"scenes/Game", "scenes/Showcase"};
    info.installedAssets = BRINDLE_INSTALLED_ASSETS;
    info.sourceAssets = BRINDLE_SOURCE_DIR "/assets";
    // Its configuration (Library_C/ProjectRemocon) names it; these stand only if it is gone.
    info.identity.product = "brindle-game";
    return info;
}

}  // namespace brindle_app
