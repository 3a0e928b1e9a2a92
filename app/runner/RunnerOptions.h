#pragma once
// The command line of a game on the runner: the runner's options and the game's own.
#include <optional>
#include <string>
#include <vector>

#include "GameHooks.h"

namespace brindle_app {

struct ScreenshotRequest {
    double seconds = 0;
    std::string file;
};

struct RunnerOptions {
    std::string scene;  // empty: the default scene
    bool headless = false;
    // Every frame exactly 1/60 s of game time, as headless, but drawn (the
    // page's fast mode; no command-line option).
    bool fixedFrames = false;
    std::optional<double> untilSeconds;
    std::vector<ScreenshotRequest> screenshots;
    std::string inputScript;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string language;
    int width = 1280, height = 720;
    bool sizeGiven = false;
    bool fullscreen = false;
    bool keepData = false;  // keep a headless run's temporary data folder
    bool help = false;
    bool version = false;
    bool summary = false;
    // At exit, one JSON line on stdout: the processor time of the frames' work.
    bool frameStats = false;
};

// Reads the arguments (without the program name), the game's own options
// through its hooks; false with a message on a usage error.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out, std::string& error,
                        GameHooks* hooks = nullptr);
// The --help text: the runner's options with the game's among them.
std::string RunnerUsage(const GameInfo& game, const GameHooks& hooks);

}  // namespace brindle_app
