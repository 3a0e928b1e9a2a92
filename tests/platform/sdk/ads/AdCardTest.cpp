// The card on screen: above the game, catching its pointers, counting down,
// with its close, skip and picture buttons; and what it looks like.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"
#include "tests/platform/sdk/ads/AdsTestUtil.h"

using namespace engine;
using namespace adstest;
using Texts = std::vector<std::string>;

namespace {

// The game's own screen under the ad: a full-screen red image with a button in the middle.
struct CardFixture : AdsFixture {
    // Both point into the GameCanvas hierarchy built by SetUp. A test that loads another scene
    // loses that canvas and must not use them afterwards.
    Image* gameScreen = nullptr;
    Button* gameButton = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        SceneObject* canvas = world.CreateObject("GameCanvas", nullptr, true);
        // A raised order makes the tests prove that the card lies above a game canvas that itself
        // asks to be in front.
        canvas->AddComponent<Canvas>()->sortingOrder = 100;
        SceneObject* bg = world.CreateObject("Screen", canvas->transform(), true);
        bg->rectTransform()->Stretch();
        gameScreen = bg->AddComponent<Image>();
        gameScreen->SetColor(Color::Red());
        SceneObject* btn = world.CreateObject("PlayButton", canvas->transform(), true);
        btn->rectTransform()->SetSizeDelta({400, 200});
        btn->AddComponent<Image>();
        gameButton = btn->AddComponent<Button>();
    }
};

// Records the launcher's argument instead of opening a browser.
struct UrlLauncherScript {
    // Members are initialised in the order declared, so dir must come before the two paths built
    // from it. The process id keeps test programs running at the same time out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("brindle_ads_" + std::to_string(::getpid()));
    std::filesystem::path script = dir / "open.sh";
    std::filesystem::path out = dir / "opened.txt";
    // Read before the constructor body installs the script, so the destructor can put the old
    // launcher back.
    std::string previous = Device::UrlLauncher();
    UrlLauncherScript() {
        std::filesystem::create_directories(dir);
        // The script appends its first argument as one line, so several clicks add up in the file.
        // The temporary stream closes at the end of this statement, which leaves the script
        // complete before it can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << out.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Device::SetUrlLauncher(script.string());
    }
    ~UrlLauncherScript() {
        Device::SetUrlLauncher(previous);
        std::filesystem::remove_all(dir);
    }
    // The links opened, once `count` have been (the launcher runs on its own).
    std::vector<std::string> Opened(size_t count, int waitMs = 5000) const {
        std::vector<std::string> lines;
        // The file is read from its start on each pass, hence the clear. With 5000 ms this makes
        // up to 501 reads 10 ms apart; on timeout it returns whatever lines are there, and the
        // caller's comparison fails.
        for (int i = 0; i <= waitMs / 10; ++i) {
            lines.clear();
            std::ifstream in(out);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            if (lines.size() >= count) break;
            SDL_Delay(10);
        }
        return lines;
    }
};

// Finds the card by the AdCard component on the root of the hit graphic's hierarchy. A ray that
// hit nothing gives null and counts as not on the card.
bool OnCard(Graphic* g) { return g && g->transform()->Root()->gameObject()->GetComponent<AdCard>() != nullptr; }

TEST_F(CardFixture, TheCardIsTheTopmostPointerTargetEverywhereWhileItShows) {
    const Vector2 points[] = {{1, 1}, {1919, 1079}, {960, 540}, {960, 20}, {1800, 980}};
    Ready();
    EXPECT_EQ(UiRaycast::Raycast(world, {960, 540})->gameObject(), gameButton->gameObject());
    Advertisement::Show(kInterstitial, rec);
    // Show only asks for the ad; the card opens in the next frame, so this step must come before
    // the raycasts.
    loop.Step();
    for (Vector2 p : points) EXPECT_TRUE(OnCard(UiRaycast::Raycast(world, p))) << p.x << "," << p.y;
    StepUntilReport();
    // The number after @ is the frame of the report. The card opens in frame 3 and the ad
    // completes 61 frames later.
    ASSERT_EQ(rec->Texts().back(), "Complete Interstitial_Android Completed@64");
    EXPECT_EQ(UiRaycast::Raycast(world, {960, 540})->gameObject(), gameButton->gameObject()) << "the card is gone";
    EXPECT_EQ(UiRaycast::Raycast(world, {1, 1}), gameScreen);
}

// Real presses through the input service: the card takes them all while it shows.
TEST_F(CardFixture, PointerClicksGoToTheCardNeverToTheGameBelowIt) {
    UrlLauncherScript launcher;
    int gameClicks = 0;
    gameButton->AddListener([&] { ++gameClicks; });
    InputSystem& input = InputSystem::Of(world);
    // One click takes two frames, with the press and the release each seen by a step of their own.
    // The frame numbers expected below depend on this.
    auto click = [&](Vector2 p) {
        input.Down(0, p);
        loop.Step();
        input.Up(0);
        loop.Step();
    };
    Ready(/*testMode=*/true);
    click({960, 540});
    ASSERT_EQ(gameClicks, 1) << "the game's button works without an ad";
    Advertisement::Show(kRewarded, rec);
    loop.Step();          // frame 5: the card opens
    click({960, 540});    // the picture, over the game's button
    click({100, 100});    // the backdrop
    click({1900, 1060});  // a corner
    // The same click as before, split up so that the game's button can be checked while the finger
    // is still down.
    input.Down(0, {960, 540});
    loop.Step();
    EXPECT_FALSE(gameButton->IsPressed());
    input.Up(0);
    loop.Step();
    click({1920 - 40 - 140, 40 + 48});  // the skip button
    // A button's effect is reported in the frame after the release, so the skip needs one more
    // step.
    loop.Step();
    EXPECT_EQ(gameClicks, 1);
    // From frame 5 on: the picture click takes frames 6 and 7 and is reported in 8, the backdrop
    // and corner clicks take 8 to 11, the held press 12 and 13 with its report in 14, and the skip
    // 14 and 15 with its report in 16.
    EXPECT_EQ(rec->Texts(), (Texts{"Start Rewarded_Android@5", "Click Rewarded_Android@8", "Click Rewarded_Android@14",
                                   "Complete Rewarded_Android Skipped@16"}));
    click({960, 540});
    EXPECT_EQ(gameClicks, 2) << "the game gets its pointer back once the card is gone";
    EXPECT_EQ(launcher.Opened(2).size(), 2u) << "each click on the picture opens the ad's link";
}

// Like an ad over a phone's app: while the card shows the game under it has
// no scaled time, no fixed steps, no keys and no touches; the time scale the
// game set is kept, and everything comes back once the card is gone.
TEST_F(CardFixture, WhileTheCardShowsTheGameStandsStillAndGetsNoKeysOrTouches) {
    InputSystem& input = InputSystem::Of(world);
    // Without this the card would close itself when its countdown ends; here the test decides when
    // it goes.
    ads.SetCardClosing(AdsNetwork::CardClosing::ByCloseButton);
    Ready();
    input.Down(3, {200, 200});  // the player is dragging when the ad comes up
    loop.Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    Advertisement::Show(kRewarded, rec);
    // The card opens in the next frame's input phase; the drag under it ends
    // as cancelled, in that frame or the one after.
    bool cancelled = false;
    for (int i = 0; i < 2; ++i) {
        loop.Step();
        for (const Touch& t : input.Touches()) {
            EXPECT_EQ(t.fingerId, 3);
            // Until the card is open the drag may still be in an ordinary phase; from then on a
            // touch that is still listed must be the cancelled one.
            if (ads.Card()) {
                EXPECT_EQ(t.phase, TouchPhase::Canceled) << "frame " << i;
            }
            cancelled = cancelled || t.phase == TouchPhase::Canceled;
        }
    }
    ASSERT_NE(ads.Card(), nullptr);
    EXPECT_TRUE(cancelled) << "the drag under the card ends";
    // Taken once the card is open, so that later differences come only from frames spent under it.
    const double gameTime = Time::GameTimePrecise();
    const int steps = Time::FixedStepCount();
    const double unscaled = Time::UnscaledTimePrecise();
    // Fingers 0, 10 and 20 go down at those frames and lift five frames later, so none is left
    // held after the loop.
    for (int i = 0; i < 30; ++i) {
        input.QueueKey(KeyCode::Escape);
        if (i % 10 == 0) input.Down(i, {960, 900});
        if (i % 10 == 5) input.Up(i - 5);
        loop.Step();
        EXPECT_TRUE(input.Touches().empty()) << "frame " << i;
        EXPECT_FALSE(input.KeyDown(KeyCode::Escape)) << "frame " << i;
        EXPECT_EQ(Time::DeltaTime(), 0.0f);
    }
    EXPECT_EQ(Time::GameTimePrecise(), gameTime);
    EXPECT_EQ(Time::FixedStepCount(), steps);
    // Thirty frames at 60 per second are 0.5 s; the limit of 0.4 leaves room for rounding.
    EXPECT_GT(Time::UnscaledTimePrecise(), unscaled + 0.4) << "the countdown runs on";
    // The freeze must not work by writing the game's time scale, or a value set by the game would
    // be lost when the card closes.
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the game's own time scale is left alone";

    input.Down(7, {960, 900});  // pressed on the card, still held when it closes
    loop.StepFrames(120);
    ASSERT_TRUE(ads.Card()->CloseAvailable());
    ads.Card()->CloseButton()->Press();
    loop.StepFrames(2);
    EXPECT_EQ(ads.Card(), nullptr);
    // Finger 7 is still down here. If it were passed on, the game would see a touch whose
    // beginning it never got.
    EXPECT_TRUE(input.Touches().empty()) << "a finger held over the card stays with it until it lifts";
    input.QueueKey(KeyCode::Escape);
    loop.Step();
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));
    EXPECT_GT(Time::GameTimePrecise(), gameTime);
    EXPECT_GT(Time::FixedStepCount(), steps);
    input.Up(7);
    loop.Step();
    // A finger pressed after the card has gone is an ordinary touch again, starting with Began.
    input.Down(8, {200, 200});
    loop.Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 8);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
}

TEST_F(CardFixture, WithAViewerTheCloseButtonAppearsWhenTheCountdownEndsAndClosingCompletes) {
    ads.SetCardClosing(AdsNetwork::CardClosing::ByCloseButton);
    Ready();
    Advertisement::Show(kRewarded, rec);
    loop.Step();  // frame 3: opened, 2 s to go
    AdCard* card = ads.Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CountdownText()->text, "2");
    EXPECT_FALSE(card->CloseAvailable());
    EXPECT_FALSE(card->SkipButton()->gameObject()->ActiveSelf()) << "rewarded, not in test mode";
    card->CloseButton()->Press();  // hidden: does nothing
    // Now at frame 63, with one of the two seconds gone.
    loop.StepFrames(60);
    EXPECT_EQ(card->CountdownText()->text, "1");
    // Frame 122, one short of the 120 frames that make two seconds from frame 3.
    loop.StepFrames(59);
    EXPECT_FALSE(card->CloseAvailable());
    loop.Step();  // frame 123: the countdown is over
    EXPECT_TRUE(card->CloseAvailable());
    EXPECT_FALSE(card->CountdownText()->gameObject()->ActiveInHierarchy());
    // Frame 723. No completion may arrive by itself, however long the viewer waits; the press
    // below is then reported in 724.
    loop.StepFrames(600);
    EXPECT_EQ(rec->Texts(), Texts{"Start Rewarded_Android@3"}) << "waits for the viewer";
    EXPECT_EQ(ads.Card(), card);
    card->CloseButton()->Press();
    loop.Step();
    EXPECT_EQ(rec->Texts(), (Texts{"Start Rewarded_Android@3", "Complete Rewarded_Android Completed@724"}));
    EXPECT_EQ(ads.Card(), nullptr);
}

// In a window someone watches: the card waits for the close button by default.
TEST_F(CardFixture, InAWindowTheCardWaitsForTheCloseButtonHeadlessItClosesItself) {
    std::unique_ptr<RenderTarget> window;
    try {
        window = RenderTarget::CreateWindowed(640, 360);
    } catch (const RenderError& e) {
        GTEST_SKIP() << "no window on this video driver: " << e.what();
    }
    // The render system gets a plain pointer, while the window stays owned by the local
    // unique_ptr.
    RenderSystem::Of(world).SetTarget(window.get());
    Ready();
    Advertisement::Show(kInterstitial, rec);
    // Well past frame 64, where the same ad completes when it closes itself.
    loop.StepFrames(200);
    ASSERT_NE(ads.Card(), nullptr);
    EXPECT_TRUE(ads.Card()->CloseAvailable());
    EXPECT_EQ(rec->Texts(), Texts{"Start Interstitial_Android@3"});
    // Without a window the next ad must close itself. The open card still waits for its button, so
    // it is pressed by hand.
    RenderSystem::Of(world).UseHeadless(640, 360);
    ads.Card()->CloseButton()->Press();
    Advertisement::Load(kInterstitial, rec);
    loop.StepFrames(2);
    Advertisement::Show(kInterstitial, rec);
    // One call waits for the start, the next for the completion. Frames 205 to 266 are again 61
    // apart, as from 3 to 64.
    StepUntilReport();
    StepUntilReport();
    EXPECT_EQ(rec->Texts(), (Texts{"Start Interstitial_Android@3", "Complete Interstitial_Android Completed@203",
                                   "Loaded Interstitial_Android@203", "Start Interstitial_Android@205",
                                   "Complete Interstitial_Android Completed@266"}));
    // The window is destroyed when the test body ends, before the fixture's world, so the render
    // system must let go of it first.
    RenderSystem::Of(world).SetTarget(nullptr);
}

struct SkipCase {
    const char* name;
    bool testMode;
    const char* placement;
    // The expected result, not an input to the ad.
    bool skipButton;
};

// TEST_P needs both bases: the fixture for the world and the ads, the interface for GetParam. The
// class name becomes part of the test's name.
class SkipButton : public CardFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipButton, IsThereFromTheStartOnlyInTestModeOrForSkippablePlacements) {
    const SkipCase& c = GetParam();
    Ready(c.testMode);
    Advertisement::Show(c.placement, rec);
    loop.Step();
    ASSERT_NE(ads.Card(), nullptr);
    EXPECT_EQ(ads.Card()->SkipButton()->gameObject()->ActiveInHierarchy(), c.skipButton);
}

// The lambda names each case after its first field, which therefore has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SkipButton,
                         ::testing::Values(SkipCase{"Rewarded", false, kRewarded, false},
                                           SkipCase{"SkippableInterstitial", false, kInterstitial, true},
                                           SkipCase{"RewardedInTestMode", true, kRewarded, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFixture, ClickingThePictureReportsAClickOpensTheAdsLinkAndTheAdGoesOn) {
    UrlLauncherScript launcher;
    Ready();
    Advertisement::Show(kInterstitial, rec);
    loop.StepFrames(5);
    ads.Card()->PictureButton()->Press();
    // Only the start has been reported: the press is delivered to the listener by the next step,
    // not from inside the call.
    EXPECT_EQ(rec->events.size(), 1u);
    loop.Step();
    EXPECT_EQ(rec->Texts().back(), "Click Interstitial_Android@8");
    EXPECT_EQ(launcher.Opened(1), Texts{"https://example.com/brindle"});
    StepUntilReport();
    // The completion stays at frame 64, as without a click, so opening the link does not hold up
    // the countdown.
    EXPECT_EQ(rec->Texts(), (Texts{"Start Interstitial_Android@3", "Click Interstitial_Android@8",
                                   "Complete Interstitial_Android Completed@64"}));
}

TEST_F(CardFixture, TheCardShowsTheAdsLineInTheLanguageAskedForElseTheDevicesElseEnglish) {
    Json config = TestConfigJson();
    // Only English and Korean are given, so that Japanese below has no line of its own.
    config["houseAds"][0]["line"] = {{"en", "Two heroes, one line to hold."}, {"ko", "두 영웅, 지켜야 할 하나의 선."}};
    ads.UseConfig(AdsConfig::Parse(config, "test config"));
    // The override outlives this test's objects, so the old value is kept and put back at the end.
    const std::optional<SystemLanguage> device = Device::LanguageOverride();
    struct Case {
        SystemLanguage asked, device;
        const char* shown;
    };
    Ready();
    // The device's language counts only when the game asks for Unknown. Asking for Japanese, which
    // the ad lacks, gives English even though the device is set to Korean.
    for (const Case& c : {Case{SystemLanguage::Korean, SystemLanguage::English, "두 영웅, 지켜야 할 하나의 선."},
                          Case{SystemLanguage::English, SystemLanguage::Korean, "Two heroes, one line to hold."},
                          Case{SystemLanguage::Unknown, SystemLanguage::Korean, "두 영웅, 지켜야 할 하나의 선."},
                          Case{SystemLanguage::Japanese, SystemLanguage::Korean, "Two heroes, one line to hold."}}) {
        Device::SetLanguageOverride(c.device);
        Advertisement::SetLanguage(c.asked);
        Advertisement::Show(kInterstitial, rec);
        loop.StepFrames(2);
        ASSERT_NE(ads.Card(), nullptr);
        EXPECT_EQ(ads.Card()->LineText()->GetText(), c.shown) << "asked " << LanguageName(c.asked);
        StepUntilReport();
        // Loads the placement again so that the next case has an ad to show.
        Advertisement::Load(kInterstitial, rec);
        loop.Step();
    }
    Device::SetLanguageOverride(device);
}

TEST_F(CardFixture, TheCardSurvivesASceneLoadAndStillEnds) {
    // The listener has to outlive the scene as well, or the completion could not be recorded after
    // the load.
    world.DontDestroyOnLoad(listenerObject);
    Ready();
    Advertisement::Show(kInterstitial, rec);
    loop.Step();
    auto scene = std::filesystem::temp_directory_path() / ("brindle_ads_scene_" + std::to_string(::getpid()) + ".json");
    std::ofstream(scene) << R"({"objects": []})";
    world.LoadScene(scene.string());
    loop.StepFrames(2);
    std::filesystem::remove(scene);
    EXPECT_NE(ads.Card(), nullptr);
    EXPECT_EQ(world.Find("GameCanvas"), nullptr) << "the old scene went";
    StepUntilReport();
    // The same frame as without a scene load, so the countdown neither restarts nor pauses.
    EXPECT_EQ(rec->Texts().back(), "Complete Interstitial_Android Completed@64");
}

struct Pixel {
    int r, g, b;
};
// Expects a surface with four bytes per pixel in the order red, green, blue, alpha. Rows are
// stepped by pitch, since they may be padded beyond width * 4. Nothing checks x and y; they must
// lie within the surface.
Pixel At(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(CardFixture, DrawsAboveTheGameAndSavesAsAScreenshot) {
    RenderSystem& render = RenderSystem::Of(world);
    // With this size one unit of the card's layout is one pixel, so the positions below can be
    // written as layout sums.
    render.UseHeadless(1920, 1080);
    Ready(/*testMode=*/true);
    Advertisement::Show(kRewarded, rec);
    // Half a second in, so the two-second countdown is still running and its ring is on screen.
    loop.StepFrames(30);
    std::string file = ::testing::TempDir() + "brindle_ad_card.png";
    render.Screenshot(file);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // A PNG may load in another pixel format; At needs this one.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    // Window pixels, origin top-left. The backdrop hides the red game screen at the edges.
    for (auto [x, y] : {std::pair{5, 540}, std::pair{1915, 300}, std::pair{960, 1075}}) {
        Pixel p = At(shot, x, y);
        // The game's screen is pure red, so a low red value shows that the backdrop covers it.
        EXPECT_LT(p.r, 40) << x << "," << y;
        EXPECT_LT(p.g, 40) << x << "," << y;
    }
    // The picture's sky near the top of its rect, centred 90 px above the middle.
    Pixel sky = At(shot, 960, 1080 - (540 + 90 + 280));
    // The row comes to 1080 - 910 = 170: layout heights count from the bottom, pixel rows from the
    // top.
    EXPECT_GT(sky.b, 200);
    // Blue must also stand out from red, since white or grey would pass the first check.
    EXPECT_GT(sky.b, sky.r + 40);
    // The close button is not there yet; the countdown ring (white) is, in the top-right corner.
    Pixel ring = At(shot, 1920 - 40 - 60, 36 + 60 - 50);
    // The point is (1820, 46), 50 pixels above the ring's centre, which keeps it off the number in
    // the middle. The sum must exceed 450 of a possible 765.
    EXPECT_GT(ring.r + ring.g + ring.b, 3 * 150);
    SDL_FreeSurface(shot);
    // Setting the variable keeps the picture for a look by eye.
    if (!std::getenv("BRINDLE_KEEP_SHOTS")) std::filesystem::remove(file);
}

}  // namespace
