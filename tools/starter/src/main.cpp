// game-name: the game on Brindle's runner. It gives the runner its names and
// places, one option of its own (--slime-speed) and its --summary fields.
#include <charconv>
#include <string>
#include <vector>

#include "PlayCounter.h"
#include "Wanderer.h"
#include "app/runner/GameRunner.h"
#include "platform/core/World.h"

namespace {

// Carries the option's speed from parsing to the loaded scene, and keeps the world pointer for the
// final summary.
class Hooks : public brindle_app::GameHooks {
public:
    Option ParseOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) override {
        if (args[i] != "--slime-speed") return Option::NotMine;
        // Moves i on to the value, so the caller's index ends on the last argument used. With
        // nothing after the option, v stays empty and is refused below.
        const std::string v = i + 1 < args.size() ? args[++i] : "";
        const char* end = v.data() + v.size();
        auto [p, ec] = std::from_chars(v.data(), end, speed_);
        // Written as !(speed_ > 0) so that "nan", which from_chars accepts, is refused too.
        if (v.empty() || ec != std::errc() || p != end || !(speed_ > 0)) {
            error = "--slime-speed: '" + v + "' is not a speed above 0";
            return Option::Bad;
        }
        return Option::Taken;
    }
    std::string OptionsUsage() const override {
        return "  --slime-speed N       the slime walks N units a second (default: the scene's)\n";
    }
    void AfterScene(engine::World& world, const brindle_app::RunnerOptions&) override {
        world_ = &world;
        // 0 means the option was not given, and each Wanderer keeps the speed from its scene.
        if (speed_ > 0) {
            for (game_ident::Wanderer* w : world.FindObjectsOfType<game_ident::Wanderer>()) w->speed = speed_;
        }
    }
    std::optional<nlohmann::json> FinalSummary() override {
        // Without a world or a counter in it, the summary still has "plays", as 0.
        game_ident::PlayCounter* counter = world_ ? world_->FindObjectOfType<game_ident::PlayCounter>() : nullptr;
        return nlohmann::json{{"plays", counter ? counter->Plays() : 0}};
    }
    // Drops the pointer so that a later FinalSummary() reports 0 and does not touch a world that
    // is gone.
    void WorldEnds() override { world_ = nullptr; }

private:
    float speed_ = 0;
    engine::World* world_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    brindle_app::GameInfo game;
    game.name = "game-name";
    game.version = GAME_VERSION;
    game.defaultScenes = {"scenes/Main"};
    game.installedAssets = GAME_INSTALLED_ASSETS;
    game.sourceAssets = GAME_ASSETS;
    game.identity.product = "game-name";  // its configuration names it; this stands only if that is gone
    Hooks hooks;
    return brindle_app::RunMain(argc, argv, game, hooks);
}
