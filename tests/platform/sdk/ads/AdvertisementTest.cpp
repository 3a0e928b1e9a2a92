// The SDK's reports: which arrive, in which order and in which frame.
#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "tests/platform/sdk/ads/AdsTestUtil.h"

using namespace engine;
using namespace adstest;
using Texts = std::vector<std::string>;

namespace {

// --- initialization

TEST_F(AdsFixture, InitializeReportsCompleteInTheNextFrame) {
    Advertisement::Initialize("1234567", false, rec);
    // Reports are queued and delivered by the loop, so a caller is not re-entered from its own
    // call. IsInitialized likewise stays false until the step.
    EXPECT_TRUE(rec->events.empty()) << "no report inside the call";
    EXPECT_FALSE(Advertisement::IsInitialized());
    loop.Step();
    EXPECT_EQ(rec->Texts(), Texts{"InitComplete@1"});
    EXPECT_TRUE(Advertisement::IsInitialized());
    EXPECT_EQ(ads.GameId(), "1234567");
}

// One way for initialization to fail, with the code and a part of the message expected for it.
struct InitFailCase {
    const char* name;
    const char* gameId;
    const char* configPath;  // null: the test configuration
    InitializationError error;
    const char* messagePart;
};

// AdsFixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class InitFailure : public AdsFixture, public ::testing::WithParamInterface<InitFailCase> {};

TEST_P(InitFailure, ReportsTheCodeAndAMessageInTheNextFrame) {
    const InitFailCase& c = GetParam();
    // Has to precede Initialize, which locks the configuration. With null the configuration from
    // SetUp stays.
    if (c.configPath) ads.SetConfigPath(c.configPath);
    Advertisement::Initialize(c.gameId, false, rec);
    EXPECT_TRUE(rec->events.empty());
    loop.Step();
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->Texts()[0], std::string("InitFailed ") + std::string(ToString(c.error)) + "@1");
    EXPECT_NE(rec->events[0].message.find(c.messagePart), std::string::npos) << rec->events[0].message;
    EXPECT_FALSE(Advertisement::IsInitialized());
}

// A game id of blanks and tabs counts as empty. A missing configuration file is found during
// initialization and reported to the listener as InternalError; SetConfigPath itself does not
// throw for it.
INSTANTIATE_TEST_SUITE_P(Cases, InitFailure,
                         ::testing::Values(InitFailCase{"EmptyGameId", "", nullptr,
                                                        InitializationError::InvalidArgument, "game id is empty"},
                                           InitFailCase{"BlankGameId", "  \t", nullptr,
                                                        InitializationError::InvalidArgument, "game id is empty"},
                                           InitFailCase{"MissingConfig", "1234567", "ads/NoSuchPlacements",
                                                        InitializationError::InternalError, "ads/NoSuchPlacements"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ASecondInitializeWithAnotherGameIdFailsAndKeepsTheFirst) {
    Advertisement::Initialize("1234567", false, rec);
    loop.Step();
    Advertisement::Initialize("7654321", false, rec);
    loop.Step();
    // The extra parentheses keep the macro from splitting the braced list at its comma. The second
    // call's failure arrives in frame 2 and leaves the SDK initialized under the first id.
    ASSERT_EQ(rec->Texts(), (Texts{"InitComplete@1", "InitFailed InvalidArgument@2"}));
    EXPECT_NE(rec->events[1].message.find("'1234567'"), std::string::npos) << rec->events[1].message;
    EXPECT_TRUE(Advertisement::IsInitialized());
    EXPECT_EQ(ads.GameId(), "1234567");
}

TEST_F(AdsFixture, ThePlacementsCannotChangeOnceInitializeIsAccepted) {
    Advertisement::Initialize("1234567", false, rec);
    // Still frame 0: the lock takes hold when Initialize accepts the call, not when completion is
    // reported in frame 1. Even the default path is refused.
    EXPECT_THROW(ads.SetConfigPath(AdsConfig::kDefaultPath), std::logic_error);
    EXPECT_THROW(ads.UseConfig(AdsConfig{}), std::logic_error);
    loop.StepFrames(2);
    // Shows that the refused UseConfig changed nothing: with the empty configuration this
    // placement would be unknown, and the load would fail instead of reporting Loaded in frame 3.
    Advertisement::Load(kRewarded, rec);
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"InitComplete@1", "Loaded Rewarded_Android@3"}));
}

// Calls made during initialization wait for its outcome. Completion arrives in frame 1 and both
// answers in frame 2, in call order. The show fails with NotReady and not NotInitialized because
// it is judged after initialization is done.
TEST_F(AdsFixture, LoadAndShowAskedWhileInitializingRunOnceItCompletes) {
    Advertisement::Initialize("1234567", false, rec);
    Advertisement::Load(kRewarded, rec);
    Advertisement::Show(kInterstitial, rec);  // not loaded: fails, but only after the init report
    loop.StepFrames(2);
    EXPECT_EQ(rec->Texts(),
              (Texts{"InitComplete@1", "Loaded Rewarded_Android@2", "ShowFailed Interstitial_Android NotReady@2"}));
}

// --- loading

TEST_F(AdsFixture, LoadReportsLoadedInTheNextFrameInCallOrder) {
    Advertisement::Initialize("1234567", false, rec);
    loop.Step();
    Advertisement::Load(kInterstitial, rec);
    Advertisement::Load(kRewarded, rec);
    // The loaded state changes together with the report, so a caller cannot see a placement as
    // loaded before its listener has been told.
    EXPECT_FALSE(ads.IsLoaded(kInterstitial)) << "loaded only when its report arrives";
    EXPECT_EQ(rec->events.size(), 1u);
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"InitComplete@1", "Loaded Interstitial_Android@2", "Loaded Rewarded_Android@2"}));
    EXPECT_TRUE(ads.IsLoaded(kInterstitial));
}

// One way for a load to fail. With initialize false the SDK is left untouched before the Load
// call.
struct LoadFailCase {
    const char* name;
    bool initialize;
    const char* placementId;
    const char* config;  // null: the test configuration
    LoadError error;
    const char* messagePart;
};

class LoadFailure : public AdsFixture, public ::testing::WithParamInterface<LoadFailCase> {};

TEST_P(LoadFailure, ReportsTheCodeAndAMessageNamingThePlacement) {
    const LoadFailCase& c = GetParam();
    // Replaces the configuration from SetUp, which is permitted only because Initialize has not
    // been called yet.
    if (c.config) ads.UseConfig(AdsConfig::Parse(Json::parse(c.config), "case config"));
    if (c.initialize) {
        Advertisement::Initialize("1234567", false, rec);
        loop.Step();
        // Drops InitComplete so that the load's failure is the single event expected below.
        rec->events.clear();
    }
    Advertisement::Load(c.placementId, rec);
    // Read before the step because the starting frame differs by case: 0 without initialization,
    // giving a report at 1, and 1 with it, giving a report at 2.
    int frame = Time::FrameCount();
    loop.Step();
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->Texts()[0], "LoadFailed " + std::string(c.placementId) + " " + std::string(ToString(c.error)) + "@" +
                                   std::to_string(frame + 1));
    const std::string& m = rec->events[0].message;
    EXPECT_NE(m.find(c.messagePart), std::string::npos) << m;
    // An empty id has no name to quote, so the check for the quoted id applies to the other cases.
    if (*c.placementId) {
        EXPECT_NE(m.find("'" + std::string(c.placementId) + "'"), std::string::npos) << m;
    }
    EXPECT_FALSE(ads.IsLoaded(c.placementId));
}

// The only ad is limited to interstitials, so the rewarded placement is valid but has nothing to
// show: NoFill.
const char* kNoFillConfig = R"({"placements": [{"id": "Rewarded_Android", "platform": "Android", "kind": "rewarded",
  "countdownSeconds": 2}], "houseAds": [{"id": "a", "picture": "ads/pictures/boss", "line": "x", "kinds": ["interstitial"]}]})";
// This ad fits the placement, but its picture does not exist. Parse accepts that, and the load
// fails with InternalError.
const char* kNoPictureConfig = R"({"placements": [{"id": "Rewarded_Android", "platform": "Android", "kind": "rewarded",
  "countdownSeconds": 2}], "houseAds": [{"id": "lost", "picture": "ads/pictures/missing", "line": "x"}]})";

// An unknown id is answered with the list of known ones, in configuration order, so that a typing
// mistake can be seen from the message alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailure,
    ::testing::Values(LoadFailCase{"BeforeInitialize", false, kRewarded, nullptr, LoadError::NotInitialized,
                                   "not initialized"},
                      LoadFailCase{"UnknownPlacement", true, "Rewarded_Windows", nullptr, LoadError::InvalidArgument,
                                   "unknown placement (known: Rewarded_Android, Interstitial_Android)"},
                      LoadFailCase{"NoPlacementId", true, "", nullptr, LoadError::InvalidArgument, "no placement id"},
                      LoadFailCase{"NoHouseAdFits", true, kRewarded, kNoFillConfig, LoadError::NoFill, "rewarded"},
                      LoadFailCase{"PictureMissing", true, kRewarded, kNoPictureConfig, LoadError::InternalError,
                                   "ads/pictures/missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- showing

struct ShowCase {
    const char* name;
    float timeScale;
};

// All three time scales have to give the same frame numbers; a countdown on scaled time would
// stand still at 0 and take four times as long at 0.25.
class ShowToCompletion : public AdsFixture, public ::testing::WithParamInterface<ShowCase> {};

// The countdown runs on unscaled time: the game pauses at time scale 0 while an ad shows.
TEST_P(ShowToCompletion, StartsNextFrameAndCompletesAfterTheCountdownWhateverTheTimeScale) {
    // Run before the time scale changes, and ends in frame 2.
    Ready();
    Time::SetTimeScale(GetParam().timeScale);
    Advertisement::Show(kRewarded, rec);
    EXPECT_TRUE(rec->events.empty());
    // The show holds its place from the moment of the call, one frame before Start is reported, so
    // a second Show in the same frame is refused.
    EXPECT_TRUE(Advertisement::IsShowing());
    EXPECT_FALSE(ads.IsLoaded(kRewarded)) << "a show uses up the load";
    loop.Step();  // frame 3: start, card opens
    ASSERT_EQ(rec->Texts(), Texts{"Start Rewarded_Android@3"});
    ASSERT_NE(ads.Card(), nullptr);
    // The loop steps 1/60 s per frame, so 2 s take 120 frames after the start in frame 3. These
    // 119 steps end at frame 122, the last one with the card still open.
    loop.StepFrames(119);  // 2 s countdown: its last frame is 3 + 120
    EXPECT_EQ(rec->events.size(), 1u);
    EXPECT_NE(ads.Card(), nullptr);
    loop.Step();  // frame 123: countdown over, headless card closes itself
    EXPECT_EQ(ads.Card(), nullptr);
    // The show is over once the card closes in frame 123, while Complete is queued for frame 124.
    // A listener handling Complete therefore already sees IsShowing as false.
    EXPECT_FALSE(Advertisement::IsShowing());
    EXPECT_EQ(rec->events.size(), 1u);
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"Start Rewarded_Android@3", "Complete Rewarded_Android Completed@124"}));
    EXPECT_EQ(Time::TimeScale(), GetParam().timeScale) << "the SDK leaves the time scale to the game";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ShowToCompletion,
                         ::testing::Values(ShowCase{"Running", 1}, ShowCase{"Paused", 0},
                                           ShowCase{"SlowMotion", 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, SkipInTestModeReportsSkippedInTheFrameAfterThePress) {
    // The rewarded placement is not skippable by its configuration; test mode gives it a skip
    // button all the same.
    Ready(/*testMode=*/true);
    Advertisement::Show(kRewarded, rec);
    // Frames 3 to 12. The press then happens between frames, and Skipped is reported in frame 13.
    loop.StepFrames(10);
    ASSERT_NE(ads.Card(), nullptr);
    Button* skip = ads.Card()->SkipButton();
    ASSERT_TRUE(skip->gameObject()->ActiveInHierarchy()) << "test mode has a skip button from the start";
    skip->Press();
    skip->Press();  // a second press of the dismissed card reports nothing more
    EXPECT_EQ(rec->events.size(), 1u);
    EXPECT_FALSE(Advertisement::IsShowing());
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"Start Rewarded_Android@3", "Complete Rewarded_Android Skipped@13"}));
    // Goes well past frame 124, where Completed would have arrived had the countdown survived the
    // skip.
    loop.StepFrames(200);
    EXPECT_EQ(rec->events.size(), 2u) << "no completion after the skip";
}

TEST_F(AdsFixture, ShowBeforeLoadFailsWithNotReadyAndOpensNothing) {
    Advertisement::Initialize("1234567", false, rec);
    loop.Step();
    Advertisement::Show(kRewarded, rec);
    // A show that will fail does not occupy the SDK, not even until its failure is reported.
    EXPECT_FALSE(Advertisement::IsShowing());
    loop.Step();
    ASSERT_EQ(rec->Texts(), (Texts{"InitComplete@1", "ShowFailed Rewarded_Android NotReady@2"}));
    EXPECT_NE(rec->events[1].message.find("'Rewarded_Android': not loaded"), std::string::npos)
        << rec->events[1].message;
    EXPECT_EQ(ads.Card(), nullptr);
}

// The first show starts in frame 3 and is skipped, with its report in frame 4. The second show has
// no load left to use and fails in frame 5, although the same placement was loaded a moment
// before.
TEST_F(AdsFixture, EachShowNeedsItsOwnLoad) {
    Ready(true);
    Advertisement::Show(kInterstitial, rec);
    loop.Step();
    ads.Card()->SkipButton()->Press();
    loop.Step();
    Advertisement::Show(kInterstitial, rec);
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"Start Interstitial_Android@3", "Complete Interstitial_Android Skipped@4",
                                   "ShowFailed Interstitial_Android NotReady@5"}));
}

TEST_F(AdsFixture, ShowWhileAnotherAdShowsFailsAndTheFirstAdGoesOn) {
    Ready();
    Advertisement::Show(kInterstitial, rec);
    loop.Step();
    Advertisement::Show(kRewarded, rec);
    loop.Step();
    ASSERT_EQ(rec->events.size(), 2u);
    EXPECT_EQ(rec->Texts()[1], "ShowFailed Rewarded_Android AlreadyShowing@4");
    EXPECT_NE(rec->events[1].message.find("'Interstitial_Android' is still showing"), std::string::npos)
        << rec->events[1].message;
    // The load is used up when a show is accepted, so a refused caller can try again without
    // loading first.
    EXPECT_TRUE(ads.IsLoaded(kRewarded)) << "the refused show keeps its load";
    StepUntilReport();
    // The refused call does not disturb the countdown: start in frame 3 plus 60 frames for 1 s is
    // 63, and the report follows in 64.
    EXPECT_EQ(rec->Texts().back(), "Complete Interstitial_Android Completed@64");
}

// One way for a show to be refused. With initialize true both placements are loaded first, so a
// failure cannot come from a missing load.
struct ShowFailCase {
    const char* name;
    bool initialize;
    const char* placementId;
    ShowError error;
    const char* messagePart;
};

class ShowFailure : public AdsFixture, public ::testing::WithParamInterface<ShowFailCase> {};

TEST_P(ShowFailure, ReportsOnlyTheFailureInTheNextFrame) {
    const ShowFailCase& c = GetParam();
    // Ready also clears the recorder, so in either case the count below starts from zero.
    if (c.initialize) Ready();
    Advertisement::Show(c.placementId, rec);
    int frame = Time::FrameCount();
    // One frame would be enough for the failure; the other two would catch a Start or a second
    // report that came late.
    loop.StepFrames(3);
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->Texts()[0], "ShowFailed " + std::string(c.placementId) + " " + std::string(ToString(c.error)) + "@" +
                                   std::to_string(frame + 1));
    const std::string& m = rec->events[0].message;
    EXPECT_NE(m.find(c.messagePart), std::string::npos) << m;
    if (*c.placementId) {
        EXPECT_NE(m.find("'" + std::string(c.placementId) + "'"), std::string::npos) << m;
    }
    EXPECT_EQ(ads.Card(), nullptr);
}

// The checks on the id come before the one for a load: an unknown or empty id gives
// InvalidArgument, not NotReady.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowFailure,
    ::testing::Values(ShowFailCase{"BeforeInitialize", false, kRewarded, ShowError::NotInitialized, "not initialized"},
                      ShowFailCase{"UnknownPlacement", true, "Banner_Android", ShowError::InvalidArgument,
                                   "unknown placement"},
                      // What the wrapper sends for an ad type without a placement.
                      ShowFailCase{"NoPlacementId", true, "", ShowError::InvalidArgument, "no placement id"}),
    [](const auto& info) { return std::string(info.param.name); });

// After a failed initialization a show is still answered with NotInitialized, but the message says
// that initialization failed, which tells it apart from a game that did not call Initialize.
TEST_F(AdsFixture, AFailedInitializationMakesLaterShowsFailWithItsReason) {
    ads.SetConfigPath("ads/NoSuchPlacements");
    Advertisement::Initialize("1234567", false, rec);
    loop.Step();
    Advertisement::Show(kRewarded, rec);
    loop.Step();
    ASSERT_EQ(rec->Texts(), (Texts{"InitFailed InternalError@1", "ShowFailed Rewarded_Android NotInitialized@2"}));
    EXPECT_NE(rec->events[1].message.find("failed to initialize"), std::string::npos) << rec->events[1].message;
}

// --- the wrapper's flow: loads after init and after every ad, from inside the reports

class ReloadingListener : public Recorder {
    BRINDLE_COMPONENT(ReloadingListener, Recorder)
public:
    void OnInitializationComplete() override {
        // The base records the report first, so it stands in the sequence before the LoadsAsked
        // entry that it causes.
        Recorder::OnInitializationComplete();
        LoadBoth();
    }
    void OnShowComplete(const std::string& id, ShowCompletionState s) override {
        Recorder::OnShowComplete(id, s);
        LoadBoth();
    }
    // Reloads after a refused show too, which can happen while another ad is still open.
    void OnShowFailure(const std::string& id, ShowError e, const std::string& m) override {
        Recorder::OnShowFailure(id, e, m);
        LoadBoth();
    }
    void LoadBoth() {
        Advertisement::Load(kInterstitial, this);
        Advertisement::Load(kRewarded, this);
        // Added after both Load calls. If a load reported from inside the call, its entry would
        // come before this one and the expected sequence would not match.
        Add(Advertisement::IsShowing() ? "LoadsAskedWhileShowing" : "LoadsAsked");
    }
};

TEST_F(AdsFixture, CallsMadeInsideAReportAreAnsweredInTheFollowingFrame) {
    auto* w = world.CreateObject("Wrapper")->AddComponent<ReloadingListener>();
    Advertisement::Initialize("1234567", false, w);
    loop.StepFrames(2);
    Advertisement::Show(kInterstitial, w);
    // The id is checked before the running show, so the answer is InvalidArgument and not
    // AlreadyShowing.
    Advertisement::Show("", w);  // refused while the first shows
    // Runs frames 3 to 64: start in 3, 60 frames of countdown to 63, and the completion report in
    // 64.
    loop.StepFrames(62);
    // Reports caused by a report wait for the next frame: loads asked for in frame 1 are answered
    // in 2, those of frame 3 in 4. Loading works during a show and for a placement that is already
    // loaded. The two spaces after ShowFailed surround the empty id.
    EXPECT_EQ(w->Texts(),
              (Texts{"InitComplete@1", "LoadsAsked@1", "Loaded Interstitial_Android@2", "Loaded Rewarded_Android@2",
                     "Start Interstitial_Android@3", "ShowFailed  InvalidArgument@3", "LoadsAskedWhileShowing@3",
                     "Loaded Interstitial_Android@4", "Loaded Rewarded_Android@4",
                     "Complete Interstitial_Android Completed@64", "LoadsAsked@64"}));
    // The loads asked for in the completion report of frame 64 arrive here, leaving both
    // placements ready for another show.
    loop.Step();
    EXPECT_EQ(w->Texts().back(), "Loaded Rewarded_Android@65");
    EXPECT_TRUE(ads.IsLoaded(kInterstitial) && ads.IsLoaded(kRewarded));
}

// --- listeners that go away

TEST_F(AdsFixture, ADestroyedListenerGetsNoReportsAndTheAdStillEnds) {
    Ready();
    Advertisement::Show(kInterstitial, rec);
    Advertisement::Load(kRewarded, rec);
    // Destroyed before a frame has run, with the show's and the load's reports still queued for
    // it.
    world.Destroy(listenerObject);
    // Runs to frame 72, past the frame 64 in which the interstitial's completion would be
    // reported.
    loop.StepFrames(70);
    EXPECT_FALSE(Advertisement::IsShowing());
    // Reports for a listener that is gone are dropped and not kept waiting, so the queue drains.
    EXPECT_EQ(ads.PendingReports(), 0u);
}

TEST_F(AdsFixture, AListenerThatThrowsIsLoggedAndLaterReportsStillArrive) {
    // A plain struct and not a Component, so listeners need not belong to the world. It is a local
    // that has to live through the steps in which it is called.
    struct Throwing : IInitializationListener {
        void OnInitializationComplete() override { throw std::runtime_error("boom"); }
        void OnInitializationFailed(InitializationError, const std::string&) override {}
    } thrower;
    LogCapture logs;
    // The capture still receives the message while quiet is on. The setting is static, so it is
    // switched back before the checks.
    Log::SetQuiet(true);
    Advertisement::Initialize("1234567", false, &thrower);
    Advertisement::Load(kRewarded, rec);
    loop.StepFrames(2);
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("OnInitializationComplete threw: boom")) << logs.Text();
    // The exception stays with the one report that threw: initialization counts as complete, and
    // the load queued behind it is answered in frame 2 as usual.
    EXPECT_EQ(rec->Texts(), Texts{"Loaded Rewarded_Android@2"});
}

TEST_F(AdsFixture, ACardDestroyedByTheGameEndsTheShowWithAFailure) {
    Ready();
    Advertisement::Show(kRewarded, rec);
    loop.Step();
    // The show started in frame 3. The loss of the card is noticed in frame 4, which ends the
    // show, and the failure is reported in frame 5. The listener thus gets an ending for a Start
    // even when the ad did not close by itself.
    world.Destroy(ads.Card()->gameObject());
    loop.Step();
    EXPECT_FALSE(Advertisement::IsShowing());
    loop.Step();
    ASSERT_EQ(rec->events.size(), 2u);
    EXPECT_EQ(rec->Texts()[1], "ShowFailed Rewarded_Android InternalError@5");
    EXPECT_NE(rec->events[1].message.find("card was destroyed"), std::string::npos);
}

}  // namespace
