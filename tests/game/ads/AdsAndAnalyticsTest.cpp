// The analytics events and the video ads of a game, on the house network:
// a defeat sends its eight values and a rewarded ad, a victory its event and
// no ad; an ad holds the game under it; an ad that cannot be filled shows the
// failure toast and the game goes on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/localization/LocalizeSystem_Manager.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/presentation/GameText.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/ResultSystem_Manager.h"
#include "game/presentation/StoreButton_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/services/AdsSystem_Manager.h"
#include "game/services/LogSystem_Manager.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/sdk/analytics/AnalyticsEventQueue.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/ui/Text.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;

namespace {

struct AdsAndAnalyticsTest : game_test::PlaySceneTest {
    std::unique_ptr<AnalyticsService> service;

    void SetUp() override {
        PlaySceneTest::SetUp();
        unsetenv(std::string(AnalyticsService::kCollectorUrlEnv).c_str());
        service = std::make_unique<AnalyticsService>(Store());
        ::LogSystem_Manager::SetService_Func(service.get());
    }
    void TearDown() override {
        PlaySceneTest::TearDown();
        ::LogSystem_Manager::SetService_Func(nullptr);
        service.reset();
    }

    // The events as the settings store keeps them, oldest first.
    std::vector<QueuedEvent> StoredEvents() { return AnalyticsEventQueue(Store().File()).List(); }

    // A game on its third attempt with a best stage of 12, played to stage 7,
    // with store levels 2, 0, 1, 0, 3.
    std::vector<int> PlayKnownGame() {
        ::UserSystem_Manager& user = *::UserSystem_Manager::Instance;
        user.common.SetTutoDone_Func();
        user.common.SetBestStage_Func(12);
        user.common.AddTryCount_Func();
        user.common.AddTryCount_Func();
        Game().GameStart_Func();
        EXPECT_EQ(Game().gameState, GameState::Play);
        loop->StepSeconds(1);  // the ads network has initialized and loaded
        for (int i = 0; i < 6; ++i) EnemySpawn_Manager::Instance->LevelUp_Func();
        EXPECT_EQ(EnemySpawn_Manager::Instance->stageLevel, 7);
        const std::vector<int> levels{2, 0, 1, 0, 3};
        UserInterface_Manager* hud = UserInterface_Manager::Instance.Get();
        EXPECT_NE(hud, nullptr);
        EXPECT_EQ(hud ? hud->storeBtnClassArr.size() : 0u, 5u);
        for (size_t i = 0; hud && i < hud->storeBtnClassArr.size() && i < levels.size(); ++i) {
            hud->storeBtnClassArr[i]->level = levels[i];
        }
        return levels;
    }

    static nlohmann::json Expected(const std::vector<int>& levels) {
        return {{"StageID", 7},
                {"BestStageID", 12},
                {"TryCount", 3},
                {"AttackUp", levels[0]},
                {"HpMaxUp", levels[1]},
                {"HealUp", levels[2]},
                {"GoldRewardUp", levels[3]},
                {"AllKill", levels[4]}};
    }

    // The toasts on screen.
    std::vector<Text*> Toasts() const {
        std::vector<Text*> out;
        Transform* group = Brindle::UI::UI_Toast_Manager::Instance->elemGroupTrf.Get();
        for (int i = 0; i < group->ChildCount(); ++i) {
            SceneObject* toast = group->GetChild(i)->gameObject();
            if (toast->ActiveInHierarchy()) out.push_back(toast->GetComponentInChildren<Text>());
        }
        return out;
    }
};

TEST_F(AdsAndAnalyticsTest, ADefeatSendsTheGamesEightValuesThenARewardedAdThatIsShownAndClosed) {
    Load();
    const std::vector<int> levels = PlayKnownGame();
    LogCapture lines;
    Game().Defeat_Func();

    std::vector<QueuedEvent> stored = StoredEvents();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "LogEvent_Defeat");
    EXPECT_EQ(nlohmann::json::parse(stored[0].json)["params"], Expected(levels));
    EXPECT_EQ(lines.Count("Brindle TrackingLog) Event Name : LogEvent_Defeat"), 1);
    EXPECT_EQ(Count("analytics", "event", "LogEvent_Defeat"), 1);
    EXPECT_EQ(Count("adRequest", "ad", "Rewarded"), 1);

    AdsNetwork& network = AdsNetwork::Of(*world);
    ASSERT_TRUE(StepUntil([this] { return Count("adShown") > 0; }, 1));
    EXPECT_EQ(network.ShowingPlacement(), "Rewarded_Android");
    // The card closes itself after its countdown in a run without a window.
    ASSERT_TRUE(StepUntil([this] { return Count("adClosed") > 0; }, 30));
    EXPECT_EQ(Count("adClosed", "result", true), 1);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_TRUE(Toasts().empty()) << "a shown ad shows no toast";

    // The game ends once: a second defeat sends nothing and asks for no ad.
    Game().Defeat_Func();
    loop->StepSeconds(1);
    EXPECT_EQ(StoredEvents().size(), 1u);
    EXPECT_EQ(Count("adRequest"), 1);
}

// The ad covers the game as it covers a phone's app: the result screen of a
// defeat waits under it and plays once the card has closed.
TEST_F(AdsAndAnalyticsTest, ADefeatsResultPlaysAfterItsAdHasClosed) {
    Load();
    PlayKnownGame();
    Game().Defeat_Func();
    AdsNetwork& network = AdsNetwork::Of(*world);
    ASSERT_TRUE(StepUntil([&] { return network.Card() != nullptr; }, 2));
    ResultSystem_Manager& result = *ResultSystem_Manager::Instance;
    auto scores = [&] {
        std::vector<std::string> out;
        for (const auto& t : result.scoreTxtArr) out.push_back(t->GetText());
        return out;
    };
    const std::vector<std::string> none(ResultSystem_Manager::kScoreCount, "");
    EXPECT_EQ(scores(), none) << "the score lines come after the ad";
    bool taunted = false;
    while (network.Card()) {
        loop->Step();
        taunted = taunted || result.textboxRTrf->gameObject()->ActiveSelf();
        ASSERT_EQ(scores(), none) << "the result went on under the ad";
    }
    EXPECT_FALSE(taunted) << "the boss taunted under the ad";
    loop->StepSeconds(6);
    for (const std::string& line : scores()) EXPECT_FALSE(line.empty()) << "the result plays once the ad has closed";
    EXPECT_TRUE(result.textboxRTrf->gameObject()->ActiveSelf());
}

// A boss kill is celebrated first (its banner over the running game), then
// the game takes its break: the panel, titled as a break, waits under the ad,
// and Esc meant for the game does nothing until the card has closed.
TEST_F(AdsAndAnalyticsTest, ABossKillIsCelebratedThenEscDuringItsAdLeavesTheGamePausedOnItsPanel) {
    Load();
    PlayKnownGame();
    AdsNetwork& network = AdsNetwork::Of(*world);
    Option_Script& options = *UserInterface_Manager::Instance->optionClass;
    Direction_BossKill_Script& banner = *Direction_Manager::Instance->bossKillClass;
    BossSpawn_Manager::Instance->BossKilled_Func();
    loop->StepSeconds(0.5);
    EXPECT_TRUE(banner.bannerImg->gameObject()->ActiveInHierarchy()) << "the kill's banner shows";
    EXPECT_FALSE(options.IsOpen()) << "the break waits for the celebration";
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(Count("adRequest"), 0);
    ASSERT_TRUE(StepUntil([&] { return network.Card() != nullptr; }, 10));
    EXPECT_EQ(options.headerLabel->gameObject()->GetComponent<Text>()->GetText(), GameText::Get_Func("Option_Break"));
    InputSystem& input = InputSystem::Of(*world);
    for (int frame = 0; frame < 120; ++frame) {  // two of the card's five seconds
        ASSERT_NE(network.Card(), nullptr);
        input.QueueKey(KeyCode::Escape);
        loop->Step();
        ASSERT_TRUE(options.IsOpen()) << "frame " << frame;
        ASSERT_TRUE(Game().IsPaused());
    }
    ASSERT_TRUE(StepUntil([&] { return network.Card() == nullptr; }, 10));
    EXPECT_TRUE(options.IsOpen());
    EXPECT_EQ(Game().gameState, GameState::Play);
    input.QueueKey(KeyCode::Escape);
    loop->StepFrames(2);
    EXPECT_FALSE(options.IsOpen()) << "Esc closes the panel once the ad is gone";
    EXPECT_FALSE(Game().IsPaused());
    options.Activate_Func();
    EXPECT_EQ(options.headerLabel->gameObject()->GetComponent<Text>()->GetText(), GameText::Get_Func("Option"))
        << "opened by the player, the panel is the options again";
}

TEST_F(AdsAndAnalyticsTest, TheAdAfterADefeatSpeaksThePlayersLanguage) {
    Load();
    AdsNetwork& network = AdsNetwork::Of(*world);
    for (auto [language, other] : {std::pair{SystemLanguage::English, SystemLanguage::Korean},
                                   std::pair{SystemLanguage::Korean, SystemLanguage::English}}) {
        SCOPED_TRACE(std::string(LanguageName(language)));
        ::UserSystem_Manager::Instance->common.SetLanguage_Func(language, false, false);
        PlayKnownGame();
        events.clear();
        Game().Defeat_Func();
        ASSERT_TRUE(StepUntil([&] { return network.Card() != nullptr; }, 2));
        const std::string shown = network.Card()->LineText()->GetText();
        bool ours = false, theirs = false;
        for (const HouseAd& ad : network.Config()->houseAds) {
            ours = ours || shown == ad.LineFor(language);
            theirs = theirs || shown == ad.LineFor(other);
        }
        EXPECT_TRUE(ours && !theirs) << shown;
        ASSERT_TRUE(StepUntil([this] { return Count("adClosed") > 0; }, 30));
        Game().Restart_Func();
        loop->Step();
    }
}

TEST_F(AdsAndAnalyticsTest, AVictorySendsItsEventWithTheGamesValuesAndAsksForNoAd) {
    Load();
    const std::vector<int> levels = PlayKnownGame();
    Game().Victory_Func();
    std::vector<QueuedEvent> stored = StoredEvents();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "LogEvent_Victory");
    EXPECT_EQ(nlohmann::json::parse(stored[0].json)["params"], Expected(levels));
    loop->StepSeconds(1);
    EXPECT_EQ(Count("adRequest"), 0);
    EXPECT_FALSE(AdsNetwork::Of(*world).IsShowing());
}

TEST_F(AdsAndAnalyticsTest, AnAdThatCannotBeFilledShowsTheFailureToastAndTheGameGoesOn) {
    // The network knows the placements but has no ad to fill them with.
    beforeLoad = [](World& w) {
        AdsConfig config = AdsConfig::Load();
        config.houseAds.clear();
        AdsNetwork::Of(w).UseConfig(config);
    };
    Log::SetQuiet(true);
    LogCapture lines;
    Load();
    ::UserSystem_Manager::Instance->common.SetTutoDone_Func();
    StartAndSpawnHeroes();
    loop->StepSeconds(1);

    // An interstitial in play.
    ::AdsSystem_Manager::Instance->OnAds_Func(Brindle::SDK::Ads::AdType::Interstitial);
    ASSERT_TRUE(StepUntil([this] { return Count("adClosed") > 0; }, 2));
    EXPECT_EQ(Count("adClosed", "result", false), 1);
    EXPECT_EQ(Count("adShown"), 0);
    EXPECT_TRUE(
        lines.Contains("Brindle Ads) Load Result : False / (Msg) placementId : Interstitial_Android / error : NoFill"));
    EXPECT_TRUE(lines.Contains("Brindle Ads) Watch Result : False / (Msg) placementId : Interstitial_Android"));
    std::vector<Text*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    ASSERT_NE(Brindle::FrameWork::LocalizeSystem_Manager::Instance.Get(), nullptr);
    EXPECT_EQ(toasts[0]->GetText(),
              *Brindle::FrameWork::LocalizeSystem_Manager::Instance->GetLcz_Func("Toast_AdsFail"));
    EXPECT_FALSE(toasts[0]->GetText().empty());

    // Nothing waits on the ad: the game runs on and the spinner is gone.
    const double gameTime = Time::GameTimePrecise();
    loop->StepSeconds(3);
    EXPECT_EQ(Game().gameState, GameState::Play);
    EXPECT_NEAR(Time::GameTimePrecise() - gameTime, 3, 0.05);
    EXPECT_FALSE(world->Find("Loading_Spinner")) << "the loading overlay closed";
    EXPECT_TRUE(Toasts().empty()) << "the toast goes by itself";

    // The rewarded ad after a defeat fails the same way; the game can be restarted.
    Game().Defeat_Func();
    ASSERT_TRUE(StepUntil([this] { return Count("adClosed") > 1; }, 2));
    EXPECT_EQ(Count("adClosed", "ad", "Rewarded"), 1);
    EXPECT_EQ(Toasts().size(), 1u);
    // A toast goes by on real time: a paused game does not hold it on screen.
    Game().Pause_Func();
    loop->StepSeconds(3);
    EXPECT_TRUE(Toasts().empty()) << "the toast went by while the game was paused";
    Game().Resume_Func();
    Game().Restart_Func();
    loop->StepFrames(2);
    Log::SetQuiet(false);
    ASSERT_NE(GameSystem_Manager::Instance.Get(), nullptr);
    EXPECT_EQ(Game().gameState, GameState::Ready);
}

}  // namespace
