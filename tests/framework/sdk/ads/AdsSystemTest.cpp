/*
 * Runs the ads manager against the ads network in a stepped world and checks what a caller sees of
 * each request. Build gives the network its config, adds the overlay and toasts if wanted, and
 * starts the manager last; Request then collects each answer in results while frames carry loading
 * and showing forward. A log listener gathers the manager's own lines, which give the order of
 * initialization, loads and watch reports. The manager instances and log settings are static, so
 * the fixture undoes them when it is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/loading/LoadingSystem_Manager.h"
#include "framework/sdk/ads/AdsSystem_AdNetwork.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/ui/Canvas.h"
#include "tests/framework/ui/ToastRig.h"
#include "tests/platform/sdk/ads/AdsTestUtil.h"

namespace {

using Brindle::Loading::LoadingSystem_Manager;
using Brindle::SDK::Ads::AdType;

// The overlay: counts its openings and closes at once when asked.
class Overlay : public Brindle::Loading::UI_Loading_Script {
    BRINDLE_COMPONENT(Overlay, Brindle::Loading::UI_Loading_Script)
public:
    int opened = 0;
    void Activate_Func(Callback done) override {
        ++opened;
        UI_Loading_Script::Activate_Func(std::move(done));
        // Open at once, kept open by a callback so that only the ads flow closes it.
        activateDoneDel = [] {};
        ActivateDone_Func();
    }
    void Deactivate_Func(Callback done) override {
        UI_Loading_Script::Deactivate_Func(std::move(done));
        // Closing finishes within the call, so a test can check IsActivate as soon as the report
        // has arrived.
        DeactivateDone_Func(false);
    }
};

// The world is declared first and so destroyed last: the toast rig and the raw pointers below
// depend on objects living in it.
struct AdsFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::AdsNetwork& network = engine::AdsNetwork::Of(world);
    engine::SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    std::unique_ptr<ui_test::ToastRig> toasts;
    Overlay* overlay = nullptr;
    LoadingSystem_Manager* loading = nullptr;
    Brindle::SDK::Ads::AdsSystem_AdNetwork* ads = nullptr;
    std::vector<std::string> adsLog;
    std::vector<std::optional<bool>> results;
    int logToken = 0;

    AdsFixture() {
        engine::Time::SetTimeScale(1);
        engine::Log::SetQuiet(true);
        logToken = engine::Log::AddListener([this](engine::LogLevel, std::string_view l) {
            // The prefix is 13 characters long, so substr(13) keeps just the message; lines from
            // other sources are ignored.
            if (l.starts_with("Brindle Ads) ")) adsLog.emplace_back(l.substr(13));
        });
        canvas->AddComponent<engine::Canvas>();
        // Cards close by themselves when the countdown ends, so a watched ad finishes by stepping
        // frames, without a button press.
        network.SetCardClosing(engine::AdsNetwork::CardClosing::AtCountdownEnd);
    }
    ~AdsFixture() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        engine::Log::RemoveListener(logToken);
        engine::Log::SetQuiet(false);
        // Cleared while the world still exists, so that the next test does not find managers
        // belonging to this one.
        LoadingSystem_Manager::Instance = nullptr;
        Brindle::SDK::Ads::AdsSystem_Manager::Instance = nullptr;
    }
    // The scene: ads, and optionally the overlay and the toasts.
    void Build(bool withOverlay, bool withToasts, engine::Json config = adstest::TestConfigJson()) {
        // The config has to be in place before Init_Func below starts the SDK and, through it, the
        // loads.
        network.UseConfig(engine::AdsConfig::Parse(config, "test config"));
        if (withOverlay) {
            auto* o = world.CreateObject("Spinner", canvas->transform(), true);
            overlay = o->AddComponent<Overlay>();
            overlay->groupObj = o;
            loading = world.CreateObject("Loading")->AddComponent<LoadingSystem_Manager>();
            // The overlay is the single entry, filed under Simple, which is where the ads flow
            // finds its spinner.
            loading->loadingClassDic.push_back({LoadingSystem_Manager::LoadingType::Simple, overlay});
            loading->Init_Func(0);
        }
        if (withToasts) toasts = std::make_unique<ui_test::ToastRig>(world, canvas->transform(), 2.0f);
        ads = world.CreateObject("Ads")->AddComponent<Brindle::SDK::Ads::AdsSystem_AdNetwork>();
        for (int layer = 0; layer < 3; ++layer) ads->Init_Func(layer);
    }
    void Request(AdType type) {
        // Each report adds an entry, so a callback called twice shows up as two results instead of
        // overwriting the first.
        ads->OnAds_Func([this](bool ok) { results.push_back(ok); }, type);
    }
    void Frames(int n) { loop.StepFrames(n); }
    bool Logged(const std::string& text) const {
        for (const auto& l : adsLog)
            if (l == text) return true;
        return false;
    }
    // The log lines from `from` on that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix, size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < adsLog.size(); ++i)
            if (adsLog[i].starts_with(prefix)) out.push_back(adsLog[i]);
        return out;
    }
};

TEST_F(AdsFixture, StartUpInitializesTheSdkAndLoadsBothPlacements) {
    Build(false, false);
    EXPECT_EQ(Brindle::SDK::Ads::AdsSystem_Manager::Instance.Get(), ads);
    EXPECT_FALSE(ads->isOfficialTestMode);
    EXPECT_EQ(ads->currentGameID, "brindle-house-android");
    EXPECT_EQ(ads->currentAdUnitID_Reward, "Rewarded_Android");
    EXPECT_EQ(ads->currentAdUnitID_Interstitial, "Interstitial_Android");
    // Init_Func only starts the initialization; the result arrives in a later frame.
    EXPECT_FALSE(ads->IsInitialize());
    Frames(3);
    EXPECT_TRUE(ads->IsInitialize());
    // An empty prefix matches each collected line, so this checks the whole log: initialization
    // first, then the interstitial load, then the rewarded one.
    EXPECT_EQ(Lines(""), (std::vector<std::string>{"Init Result : True",
                                                   "Load Result : True / (Msg) placementId : Interstitial_Android",
                                                   "Load Result : True / (Msg) placementId : Rewarded_Android"}));
    EXPECT_TRUE(network.IsLoaded("Rewarded_Android"));
}

// Every way a request ends: what the callback hears, the toast, the overlay, the reloads.
TEST_F(AdsFixture, EveryRequestEndsWithOneReportThatClosesTheOverlay) {
    struct Row {
        const char* what;
        AdType type;
        bool skip;
        bool success;
        const char* watchLine;
    };
    // A skipped interstitial still counts as a success. A request without an ad type fails, and
    // its line carries an empty placement id.
    const Row rows[] = {
        {"rewarded watched", AdType::Rewarded, false, true,
         "Watch Result : True / (Msg) placementId : Rewarded_Android / State : Completed"},
        {"interstitial skipped", AdType::Interstitial, true, true,
         "Watch Result : True / (Msg) placementId : Interstitial_Android / State : Skipped"},
        {"no placement", AdType::None, false, false,
         "Watch Result : False / (Msg) placementId :  / _error : InvalidArgument"},
    };
    Build(true, true);
    Frames(3);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        results.clear();
        // The log runs on across the rows, so only lines from this index on belong to the current
        // one.
        size_t from = adsLog.size();
        int openedBefore = overlay->opened;
        Request(r.type);
        EXPECT_EQ(overlay->opened, openedBefore + 1);
        EXPECT_TRUE(overlay->IsActivate()) << "the overlay shows while the ad is asked for";
        Frames(2);
        if (r.skip) {
            // The card must be up before its skip button can be pressed; the two frames above give
            // it time to appear.
            ASSERT_NE(network.Card(), nullptr);
            network.Card()->SkipButton()->Press();
        }
        // Stops at the first report. The limit of 200 frames turns a report that never comes into
        // a failed check instead of an endless loop.
        for (int i = 0; i < 200 && results.empty(); ++i) Frames(1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], r.success);
        EXPECT_FALSE(overlay->IsActivate());
        std::vector<std::string> watch = Lines("Watch Result", from);
        ASSERT_EQ(watch.size(), 1u);
        // Only the start is compared, because the failure line goes on with a message after the
        // error name.
        EXPECT_TRUE(watch[0].starts_with(r.watchLine)) << watch[0];
        EXPECT_EQ(toasts->Shown(), r.success ? 0u : 1u) << "the failure toast";
        Frames(3);
        std::vector<std::string> loads = Lines("Load Result", from);
        // Both placements are loaded again after each request, even the one that failed without
        // showing an ad.
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_NE(loads[0].find("Interstitial_Android"), std::string::npos) << "interstitial first";
        EXPECT_NE(loads[1].find("Rewarded_Android"), std::string::npos);
        loop.StepSeconds(2.5);  // any toast has closed
    }
}

TEST_F(AdsFixture, AFailedShowTellsTheFailureOnceAndTheCallbackFalse) {
    Build(true, true);
    Request(AdType::Rewarded);  // before the placement has loaded
    // No frame has run since Build, so the request meets a placement that is not loaded and ends
    // as NotReady; later loading does not revive it.
    Frames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], false);
    ASSERT_EQ(toasts->Shown(), 1u);
    EXPECT_FALSE(toasts->manager->IsTouchBlockOn());
    std::vector<std::string> watch = Lines("Watch Result");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_NE(watch[0].find("placementId : Rewarded_Android / _error : NotReady / Msg : "), std::string::npos)
        << watch[0];
}

TEST_F(AdsFixture, WithoutOverlayOrToastsTheFlowIsTheSame) {
    Build(false, false);
    Frames(3);
    Request(AdType::Interstitial);
    loop.StepSeconds(1.5);
    // Results are not cleared between the two requests, so the list grows from one entry to two
    // and also shows that neither request reported twice.
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{true}));
    Request(AdType::None);
    Frames(3);
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{true, false}));
}

// The manager holds one callback at a time, so the "first" one is never heard. The refusal of the
// second show arrives while the rewarded ad is still running, hence false before true.
TEST_F(AdsFixture, ASecondRequestBeforeTheReportTakesOverTheCallback) {
    Build(false, false);
    Frames(3);
    std::vector<std::string> heard;
    ads->OnAds_Func([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "true" : "false")); },
                    AdType::Rewarded);
    ads->OnAds_Func([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "true" : "false")); },
                    AdType::Interstitial);
    loop.StepSeconds(2.5);
    // The second show is refused (one ad at a time), then the first completes: both reports reach the second callback.
    EXPECT_EQ(heard, (std::vector<std::string>{"second false", "second true"}));
    // Passing no callback empties the slot, so this failed request reports to nobody and the count
    // stays at 2.
    ads->OnAds_Func(AdType::None);
    Frames(3);
    EXPECT_EQ(heard.size(), 2u) << "a request without callback forgets the old one";
}

TEST_F(AdsFixture, LoadAndInitializationFailuresAreLoggedOnly) {
    engine::Json config = adstest::TestConfigJson();
    config["houseAds"][0]["kinds"] = engine::Json::array({"rewarded"});  // nothing fills the interstitial
    Build(false, false, config);
    Frames(3);
    std::vector<std::string> loads = Lines("Load Result : False");
    // Exactly one failure means that the rewarded placement still loaded; one unfilled placement
    // does not hold up the other.
    ASSERT_EQ(loads.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the message text open.
    EXPECT_EQ(
        loads[0].rfind("Load Result : False / (Msg) placementId : Interstitial_Android / error : NoFill / msg : ", 0),
        0u)
        << loads[0];

    // A second initialization with another game id is refused by the SDK.
    engine::Advertisement::Initialize("", false, ads);
    Frames(2);
    // The manager was handed in to hear the outcome, and the refusal turns its initialized state
    // off even though the first start had gone through.
    EXPECT_FALSE(ads->IsInitialize());
    std::vector<std::string> init = Lines("Init Result : False");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].rfind("Init Result : False / (Msg)  / error : InvalidArgument / msg : ", 0), 0u) << init[0];
}

}  // namespace
