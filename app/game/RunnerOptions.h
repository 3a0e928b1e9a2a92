#pragma once
// The command line of brindle-game.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brindle_app {

struct ScreenshotRequest {
    double seconds = 0;
    std::string file;
};

// Bot is the best player the bot can be (--autoplay, --autoplay=expert); Novice
// and Casual play the same way with slower, less careful human limits.
enum class Autoplay { Off, Bot, Idle, Novice, Casual };
// The modes that play the game (not only start it).
inline bool Plays(Autoplay a) { return a == Autoplay::Bot || a == Autoplay::Novice || a == Autoplay::Casual; }
// The store's upgrades, as --autoplay-buys names them: attack, hp, heal, gold, bomb.
enum class Upgrade { Attack, HitPoints, Heal, Gold, Bomb };
inline std::set<Upgrade> AllUpgrades() {
    return {Upgrade::Attack, Upgrade::HitPoints, Upgrade::Heal, Upgrade::Gold, Upgrade::Bomb};
}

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
    Autoplay autoplay = Autoplay::Off;
    // What the bot may buy (default: the whole store).
    std::set<Upgrade> autoplayBuys = AllUpgrades();
    bool autoplayFever = true;  // false: the bot never presses the fever button
    std::string tracePath;
    bool summary = false;
    // At exit, one JSON line on stdout: the processor time of the frames' work.
    bool frameStats = false;
    int games = 0;  // 0: no limit
};

// Reads the arguments (without the program name); false with a message on a usage error.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);
const char* RunnerUsage();

}  // namespace brindle_app
