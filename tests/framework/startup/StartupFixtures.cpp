/*
 * Keeps the one shared call record and registers the fixture types with the engine.
 */
#include "tests/framework/startup/StartupFixtures.h"

namespace startup_test {

std::vector<std::string>& Calls() {
    // Built on first use, so it does not depend on the order of static initialization.
    static std::vector<std::string> calls;
    return calls;
}

BRINDLE_REGISTER(RecordingSystem)
BRINDLE_REGISTER(RecordingAsset)
BRINDLE_REGISTER(LogViewerStandIn)

}  // namespace startup_test
