#pragma once
// What the first game adds to the runner: the autoplay bot (--autoplay,
// --autoplay-no-fever, --autoplay-buys), the trace of its notices (--trace),
// a summary line per game (--summary) and --games; its scene check at load.
#include <memory>

#include "AutoplayOptions.h"

#include "app/runner/GameHooks.h"

namespace brindle_app {

class AutoplayBot;
class GameRecorder;

// brindle-game's names and places (the defines of its build fill them in).
GameInfo BrindleGameInfo();

class BrindleGameHooks : public GameHooks {
public:
    BrindleGameHooks();
    ~BrindleGameHooks() override;

    AutoplayOptions game;

    Option ParseOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) override;
    std::string OptionsUsage() const override;
    std::string BeforeScene(engine::World& world, const RunnerOptions& options) override;
    std::string LoadFailure() override;
    void AfterScene(engine::World& world, const RunnerOptions& options) override;
    void BeforeFrame() override;
    bool AfterFrame(std::string& endReason, int& code) override;
    std::optional<nlohmann::json> FinalSummary() override;
    // Through the options panel's music and effects switches.
    std::optional<bool> MuteKey() override;
    void WorldEnds() override;

private:
    std::unique_ptr<GameRecorder> recorder_;
    std::unique_ptr<AutoplayBot> bot_;
};

}  // namespace brindle_app
