#pragma once
// What a game gives the runner: its names and places (GameInfo), and its own
// options and work around the frames (GameHooks). A game's main() is then
//   int main(int argc, char** argv) {
//       MyHooks hooks;
//       return brindle_app::RunMain(argc, argv, MyGameInfo(), hooks);
//   }
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/AppIdentity.h"

namespace engine {
class World;
}

namespace brindle_app {

struct RunnerOptions;

struct GameInfo {
    std::string name = "game";  // the program: --help, --version and every message
    std::string version = "0.0.0";
    std::string buildId;  // shown by --version beside the version, when set
    // The first of these that exists is the scene a run without SCENE plays.
    std::vector<std::string> defaultScenes = {"scenes/Main"};
    // Its assets: relative to the program's folder once installed
    // ("../share/<game>/assets"), and the build's own folder in its source tree.
    std::string installedAssets;
    std::string sourceAssets;
    // The names its project configuration may leave out.
    engine::AppIdentity identity;
};

class GameHooks {
public:
    enum class Option { NotMine, Taken, Bad };

    virtual ~GameHooks() = default;
    // The value after the option at args[i] (i moves onto it); false, with
    // `error` naming the option, when none follows.
    static bool OptionValue(const std::vector<std::string>& args, std::size_t& i, std::string& value,
                            std::string& error) {
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    }
    // One of the game's own options at args[i]: Taken (i moved past any value
    // it read), NotMine, or Bad with `error` saying why.
    virtual Option ParseOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) {
        (void)args, (void)i, (void)error;
        return Option::NotMine;
    }
    // Its options' lines of --help ("  --name VALUE   what it does\n" each).
    virtual std::string OptionsUsage() const { return {}; }
    // Once every option is read; false with `error` for a usage error.
    virtual bool CheckOptions(const RunnerOptions& options, std::string& error) {
        (void)options, (void)error;
        return true;
    }
    // Before the scene loads; a message makes it a usage error (exit code 2).
    virtual std::string BeforeScene(engine::World& world, const RunnerOptions& options) {
        (void)world, (void)options;
        return {};
    }
    // After the scene loads: a fault the game found in its data fails the load.
    virtual std::string LoadFailure() { return {}; }
    virtual void AfterScene(engine::World& world, const RunnerOptions& options) { (void)world, (void)options; }
    virtual void BeforeFrame() {}
    // After each frame: false ends the run, `endReason` saying why; `code` may
    // be set to the exit code.
    virtual bool AfterFrame(std::string& endReason, int& code) {
        (void)endReason, (void)code;
        return true;
    }
    // The M key: the game's own sound switches (whether it muted), or nothing
    // for the runner's master mute.
    virtual std::optional<bool> MuteKey() { return std::nullopt; }
    // At the end, before the game hears of the quit: the line --summary prints
    // (nothing: no line).
    virtual std::optional<nlohmann::json> FinalSummary() { return std::nullopt; }
    // The world is about to go: what the game made for the run goes first.
    virtual void WorldEnds() {}
};

}  // namespace brindle_app
