#pragma once
// A game scene run in-process, headless, frame by frame, with the game's
// notices recorded and the player's data in a temporary folder.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/GameSystem_Manager.h"
#include "game/services/EventTrace.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "tests/game/GameServicesFixture.h"

namespace game_test {

struct PlaySceneTest : GameServicesTest {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FrameLoop> loop;
    std::vector<std::pair<std::string, nlohmann::json>> events;
    // Called with the new world before the scene is built (world systems set up there).
    std::function<void(engine::World&)> beforeLoad;

    void SetUp() override;
    void TearDown() override;

    // scenes/Game, or a fixture file under tests/game/fixtures/play.
    void Load(const std::string& scene = "scenes/Game");
    static std::string Fixture(const std::string& name);

    GameSystem_Manager& Game() const { return *GameSystem_Manager::Instance; }
    // A click through the input service at the middle of a named UI object,
    // once that object is shown.
    void Click(const std::string& objectName, int finger = 0);
    // Steps frames until the condition holds; false after maxSeconds of unscaled time.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    // The first game opens the tutorial, which holds the game: ends it.
    void CloseTutorial();
    // Starts play and waits for the heroes' entrance to bring them to life.
    void StartAndSpawnHeroes();
    // The texts of every active text object of the world (toasts, prints, labels).
    std::vector<std::string> ShownTexts() const;
    int Count(const std::string& type) const;
    int Count(const std::string& type, const std::string& field, const nlohmann::json& value) const;

private:
    std::unique_ptr<EventTrace> trace_;
};

}  // namespace game_test
