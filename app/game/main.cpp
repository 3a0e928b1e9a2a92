// brindle-game: runs a scene in a window, or headless for tests and screenshots.
#include <iostream>

#include "GameRunner.h"
#include "platform/sdk/analytics/AnalyticsService.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    brindle_app::RunnerOptions options;
    std::string error;
    if (!brindle_app::ParseRunnerOptions(args, options, error)) {
        std::cerr << "brindle-game: " << error << " (see --help)\n";
        return brindle_app::kExitUsage;
    }
    if (options.help) {
        std::cout << brindle_app::RunnerUsage();
        return brindle_app::kExitOk;
    }
    if (options.version) {
        brindle_app::PrintVersion();
        return brindle_app::kExitOk;
    }
    const int code = brindle_app::RunGame(options);
    // The analytics worker ends before static destruction, while the libraries
    // its uploads used can still free what they keep for the thread.
    engine::AnalyticsService::ShutdownInstance();
    return code;
}
