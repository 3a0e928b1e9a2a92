// The game's flow as a player meets it: the title waits, the start button
// starts play, an idle party is overrun, pause holds the game, restart
// rebuilds it and keeps only the user data.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "framework/save/Application_C.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/CoinCurve_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/presentation/UserInterface_Manager.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;
using game_test::PlaySceneTest;

namespace {

// Returns -1 both for text that is not JSON, since parsing is told not to throw, and for a record
// without tryCount, so neither can pass for a real count. userCommonData must be an object, as
// value() throws on other types.
int StoredTryCount(SettingsStore& store, const std::string& key) {
    auto record = nlohmann::json::parse(store.GetString(key), nullptr, false);
    if (record.is_discarded()) return -1;
    return record["userCommonData"].value("tryCount", -1);
}

std::vector<Vector3> EnemyPositions() {
    std::vector<Vector3> out;
    for (Enemy_Script* e : EnemySpawn_Manager::Instance->GetEnemyClassAll_Func())
        out.push_back(e->transform()->Position());
    return out;
}

// Hands the event straight to the input service, past SDL's own queue. The callers run a Step
// before they look for the effect.
void PressKey(World& world, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    InputSystem::Of(world).HandleSdlEvent(e);
}

}  // namespace

TEST_F(PlaySceneTest, TheTitleWaitsTheStartButtonPlaysAndAnIdlePartyIsDefeatedOnce) {
    Load();
    EXPECT_EQ(Game().gameState, GameState::Ready);
    EXPECT_EQ(Time::TimeScale(), 1);
    loop->StepSeconds(3);
    EXPECT_EQ(Game().gameState, GameState::Ready) << "nothing starts by itself";
    EXPECT_TRUE(EnemySpawn_Manager::Instance->GetEnemyClassAll_Func().empty());

    Click("StartButton");
    ASSERT_EQ(Game().gameState, GameState::Play);
    CloseTutorial();
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 1);
    EXPECT_EQ(world->Find("StartButton"), nullptr) << "gone with the title";
    Game().GameStart_Func();  // a second start would count a second attempt
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 1);

    ASSERT_TRUE(StepUntil([this] { return Game().gameState != GameState::Play; }, 600));
    EXPECT_EQ(Game().gameState, GameState::Defeat);
    EXPECT_EQ(Player_Manager::Instance->healthPoint_Recent, 0);
    EXPECT_EQ(Player_Manager::Instance->warriorClass->charState, CharacterState::Die);
    loop->StepSeconds(5);  // enemies still on the field keep crossing
    EXPECT_EQ(Count("state", "state", "Defeat"), 1);
    EXPECT_EQ(Count("gameEnd"), 1);
    EXPECT_EQ(Count("state", "state", "Play"), 1);

    Brindle::FrameWork::Application_C::NotifyQuit();
    EXPECT_EQ(StoredTryCount(Store(), Key()), 1);
}

TEST_F(PlaySceneTest, PauseHoldsEveryScaledWaitAndThePhysicsAndResumeReleasesThem) {
    Load();
    Click("StartButton");
    CloseTutorial();
    loop->StepSeconds(6);
    PressKey(*world, SDLK_ESCAPE);
    loop->Step();
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_TRUE(world->Find("OptionsResume") != nullptr) << "Esc opens the options panel";
    std::vector<Vector3> before = EnemyPositions();
    ASSERT_FALSE(before.empty());
    const int level = EnemySpawn_Manager::Instance->stageLevel;
    const double gameTime = Time::GameTimePrecise();
    const int steps = Time::FixedStepCount();
    // Longer than a spawn interval and a level-up interval.
    const double levelUpInterval = EnemySpawn_Manager::Instance->GetLevelUpInterval_Func();
    loop->StepSeconds(levelUpInterval + 5);
    EXPECT_EQ(EnemyPositions(), before);
    EXPECT_EQ(EnemySpawn_Manager::Instance->stageLevel, level);
    EXPECT_EQ(Time::GameTimePrecise(), gameTime);
    EXPECT_EQ(Time::FixedStepCount(), steps);

    PressKey(*world, SDLK_ESCAPE);
    loop->Step();
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(world->Find("OptionsResume"), nullptr);
    loop->StepSeconds(levelUpInterval);
    EXPECT_GT(EnemySpawn_Manager::Instance->stageLevel, level);
    EXPECT_GT(EnemySpawn_Manager::Instance->GetEnemyClassAll_Func().size(), 0u);
    EXPECT_NE(EnemyPositions(), before);
}

TEST_F(PlaySceneTest, RestartReloadsSceneZeroAndOnlyTheUserDataSurvives) {
    Load();
    Click("StartButton");
    CloseTutorial();
    ASSERT_TRUE(StepUntil([] { return EnemySpawn_Manager::Instance->stageLevel >= 2; }, 40));
    Player_Manager::Instance->AddGold_Func(50);
    Player_Manager::Instance->Damaged_Func(30);
    const uint64_t old = Game().InstanceId();

    Game().Restart_Func();
    loop->Step();
    ASSERT_NE(GameSystem_Manager::Instance.Get(), nullptr);
    EXPECT_NE(Game().InstanceId(), old);
    EXPECT_EQ(Game().gameState, GameState::Ready);
    EXPECT_EQ(EnemySpawn_Manager::Instance->stageLevel, 1);
    EXPECT_TRUE(EnemySpawn_Manager::Instance->GetEnemyClassAll_Func().empty());
    EXPECT_EQ(Player_Manager::Instance->GetGold_Func(), 0);
    EXPECT_EQ(Player_Manager::Instance->healthPoint_Recent, Player_Manager::Instance->healthPoint_Max);
    // The user data came back from the settings store.
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 1);
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetBestStage_Func(), 2);
    Click("StartButton");
    EXPECT_EQ(Game().gameState, GameState::Play);
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 2);
}

// The controller gathers the ten managers in their fixed order, each
// initialized (its Instance set, the HUD by the player manager), and the start
// reaches every one: the store panel, the last of them, slides into view.
TEST_F(PlaySceneTest, TheTenManagersAreGatheredInTheirOrderAndAllHearTheStart) {
    Load();
    GameSystem_Manager& g = Game();
    const std::vector<IGameManger*> expected = {g.soundSystemManager.Get(), g.enemySpawnManager.Get(),
                                                g.playerManager.Get(),      g.damagePrintSystemManager.Get(),
                                                g.stoneSystemManager.Get(), g.directionManager.Get(),
                                                g.coinCurveManager.Get(),   g.feverManager.Get(),
                                                g.playFlowManager.Get(),    g.uiManager.Get()};
    for (IGameManger* m : expected) ASSERT_NE(m, nullptr);
    EXPECT_EQ(g.GameManagers(), expected);
    EXPECT_EQ(DamagePrintSystem_Manager::Instance.Get(), g.damagePrintSystemManager.Get());
    EXPECT_EQ(Direction_Manager::Instance.Get(), g.directionManager.Get());
    EXPECT_EQ(CoinCurve_Manager::Instance.Get(), g.coinCurveManager.Get());
    EXPECT_EQ(UserInterface_Manager::Instance.Get(), g.uiManager.Get());
    EXPECT_EQ(g.uiManager->hpText->GetText(), "200 / 200");

    engine::RectTransform* store = g.uiManager->storeRTrf.Get();
    const float hidden = store->AnchoredPosition().y;
    EXPECT_LT(hidden, 0) << "out of view on the title";
    Click("StartButton");
    CloseTutorial();
    loop->StepSeconds(1.1);
    EXPECT_FLOAT_EQ(store->AnchoredPosition().y, 0);
    EXPECT_EQ(world->Find("Logo"), nullptr) << "the title art goes with the title";
}

// Giving up while the party walks in: the entrance's end brings no one back,
// the Healer heals nothing and no gold is earned behind the result screen.
TEST_F(PlaySceneTest, GivingUpDuringTheEntranceEndsTheGameForGood) {
    Load(Fixture("OneKill"));
    Player_Manager& p = *Player_Manager::Instance;
    Game().GameStart_Func();
    loop->StepSeconds(0.5);
    ASSERT_NE(p.warriorClass->charState, CharacterState::alive) << "the entrance lasts longer than this";
    p.mana_Recent = p.mana_Max;  // enough for the Healer to heal, were it alive
    p.Damaged_Func();
    ASSERT_EQ(Game().gameState, GameState::Defeat);
    events.clear();
    loop->StepSeconds(6);  // past the entrance's end and several attack and heal intervals
    EXPECT_EQ(p.warriorClass->charState, CharacterState::Die);
    EXPECT_EQ(p.healerClass->charState, CharacterState::Die);
    EXPECT_EQ(p.healthPoint_Recent, 0);
    EXPECT_EQ(p.GetGold_Func(), 0);
    EXPECT_EQ(Count("heal"), 0);
    EXPECT_EQ(Count("kill"), 0);
    EXPECT_EQ(Count("gold"), 0);
    // A heal that still reaches the party after the end gives nothing back.
    EXPECT_EQ(p.Heal_Func(20, 0), 0);
    EXPECT_EQ(p.healthPoint_Recent, 0);
}
