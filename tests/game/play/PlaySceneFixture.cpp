/*
 * Runs a game scene frame by frame for the tests, turning simulated touches into play and
 * recording the game's notices. Load comes first, as it builds the world and the loop that the
 * clicking and stepping helpers use. Notices gather in events, which the Count overloads scan, so
 * a test that clears it counts afresh from there.
 */
#include "tests/game/play/PlaySceneFixture.h"

#include "game/party/Player_Manager.h"
#include "game/util/SceneCheck.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "BrindleSourceDir.h"

namespace game_test {

using namespace engine;

void PlaySceneTest::SetUp() {
    GameServicesTest::SetUp();
    // A fixed seed makes draws from the default generator repeat from run to run.
    Random::SeedDefault(7);
    trace_ = std::make_unique<EventTrace>(
        [this](const std::string& type, const nlohmann::json& fields) { events.emplace_back(type, fields); });
}

std::vector<std::string> PlaySceneTest::ShownTexts() const {
    std::vector<std::string> out;
    for (Text* t : world->FindObjectsOfType<Text>()) {
        if (t->IsActiveAndEnabled() && !t->GetText().empty()) out.push_back(t->GetText());
    }
    return out;
}

void PlaySceneTest::TearDown() {
    // The loop was built on a reference to the world, so it goes first. The recorder goes last, so
    // it outlives the world.
    loop.reset();
    world.reset();
    trace_.reset();
    Time::SetTimeScale(1);
    SceneCheck::TakeLoadFailure();
    GameServicesTest::TearDown();
}

std::string PlaySceneTest::Fixture(const std::string& name) {
    return (std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/game/fixtures/play" / (name + ".json")).string();
}

void PlaySceneTest::Load(const std::string& scene) {
    world = std::make_unique<World>();
    world->SetBuildScenes({scene});
    loop = std::make_unique<FrameLoop>(*world);
    if (beforeLoad) beforeLoad(*world);
    world->LoadSceneNow(scene);
    std::string failure = SceneCheck::TakeLoadFailure();
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_NE(GameSystem_Manager::Instance.Get(), nullptr);
    ASSERT_TRUE(Game().IsReady());
}

void PlaySceneTest::Click(const std::string& objectName, int finger) {
    // A control may show only after its presentation (the title's start button).
    ASSERT_TRUE(StepUntil([&] { return world->Find(objectName) != nullptr; }, 10)) << objectName;
    SceneObject* o = world->Find(objectName);
    auto* g = o->GetComponent<Graphic>();
    ASSERT_NE(g, nullptr) << objectName;
    Rect r = g->WorldRect();
    // The middle of the rectangle: x 100 and width 40 press at 120.
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    InputSystem& input = InputSystem::Of(*world);
    input.Down(finger, at);
    // Press and release fall in different frames, so a frame runs with the finger down.
    loop->Step();
    input.Up(finger);
    loop->StepFrames(2);
}

bool PlaySceneTest::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    // Unscaled time keeps the deadline running even when the time scale is zero.
    const double end = Time::UnscaledTimePrecise() + maxSeconds;
    while (!done()) {
        if (Time::UnscaledTimePrecise() >= end) return false;
        loop->Step();
    }
    return true;
}

void PlaySceneTest::CloseTutorial() {
    // Fails at once here, where Click would first step up to ten seconds looking for the button.
    ASSERT_NE(world->Find("TutorialEnd"), nullptr) << "the tutorial is not open";
    Click("TutorialEnd");
    ASSERT_EQ(world->Find("TutorialEnd"), nullptr);
}

void PlaySceneTest::StartAndSpawnHeroes() {
    Game().GameStart_Func();
    ASSERT_EQ(Game().gameState, GameState::Play);
    Player_Manager* pm = Player_Manager::Instance.Get();
    ASSERT_TRUE(StepUntil([pm] { return pm->warriorClass->charState == CharacterState::alive; }, 5));
}

int PlaySceneTest::Count(const std::string& type) const {
    int n = 0;
    for (auto& [t, f] : events) n += t == type;
    return n;
}

int PlaySceneTest::Count(const std::string& type, const std::string& field, const nlohmann::json& value) const {
    int n = 0;
    // The contains test must come first: operator[] on a const json object requires the key to
    // exist.
    for (auto& [t, f] : events) n += t == type && f.contains(field) && f[field] == value;
    return n;
}

}  // namespace game_test
