// The framework UI scene run headless with its input script: what a person sees
// at its key moments, and the results it reports.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "GameProcess.h"
#include "Screenshot.h"
#include "BrindleSourceDir.h"

using namespace apptest;

namespace {

bool Near(std::array<int, 3> c, int r, int g, int b, int tol = 18) {
    return std::abs(c[0] - r) < tol && std::abs(c[1] - g) < tol && std::abs(c[2] - b) < tol;
}
bool GaugeGreen(std::array<int, 3> c) { return Near(c, 0x4a, 0xde, 0x80, 24); }
bool GaugeOrange(std::array<int, 3> c) { return Near(c, 0xfb, 0x92, 0x3c, 24); }
// The loading screen's pattern: teal over its dark backdrop.
bool Tile(std::array<int, 3> c) { return c[1] > 50 && c[2] > 50 && c[1] > c[0] + 25; }
int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

class FrameworkUi : public ::testing::Test {
protected:
    static inline std::map<double, std::filesystem::path> shots;
    static inline RunResult run;
    static inline std::vector<std::string> reports;  // the scene's "FrameworkUi) " lines, in order

    static void SetUpTestSuite() {
        std::vector<std::string> args = {"scenes/FrameworkUi",
                                         "--headless",
                                         "--input",
                                         BRINDLE_SOURCE_DIR "/tests/app/fixtures/FrameworkUiScript.json",
                                         "--until-seconds",
                                         "32",
                                         "--lang",
                                         "ko",
                                         "--seed",
                                         "3"};
        for (double t : {0.3,  0.65,  1.3,  2.2,  4.2,  4.9,  5.5,  6.5,  7.4,  9.8, 10.0,
                         10.1, 10.65, 11.1, 11.6, 12.9, 13.5, 14.5, 16.0, 16.5, 31.9}) {
            shots[t] = TempPath("frameworkui_" + std::to_string(static_cast<int>(t * 100)) + ".png");
            args.push_back("--screenshot");
            args.push_back(std::to_string(t) + ":" + shots[t].string());
        }
        run = RunGame(args, 240);
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);) {
            auto at = line.find("FrameworkUi) ");
            if (at != std::string::npos) reports.push_back(line.substr(at + 13));
        }
    }
    static void TearDownTestSuite() {
        for (auto& [t, p] : shots) std::filesystem::remove(p);
    }
    void SetUp() override { ASSERT_EQ(run.exitCode, 0) << run.err; }
    static Screenshot At(double t) { return Screenshot(shots.at(t)); }
    static bool Reported(const std::string& line) {
        return std::find(reports.begin(), reports.end(), line) != reports.end();
    }
};

TEST_F(FrameworkUi, ThePanelGrowsInWithItsClipAndClosesByPlayingItBackwards) {
    // The panel's card: 380 x 200 around (255, 720), hidden before the first click; light
    // pixels, as it fades in too.
    auto panelPixels = [](const Screenshot& s) {
        return s.Count(55, 612, 455, 828, [](auto c) { return Brightness(c) > 400; });
    };
    int before = panelPixels(At(0.3)), opening = panelPixels(At(0.65)), open = panelPixels(At(1.3)),
        closed = panelPixels(At(2.2));
    EXPECT_LT(before, 200) << "hidden (a few light pixels of the button's edge)";
    EXPECT_GT(open - before, 45000);
    EXPECT_GT(opening - before, 5000);
    EXPECT_LT(opening, open * 3 / 4) << "still growing and fading in 0.13 s in";
    EXPECT_EQ(closed, before);
    EXPECT_TRUE(Reported("panel opening"));
    EXPECT_TRUE(Reported("panel closing"));
}

TEST_F(FrameworkUi, TheHeldButtonRepeatsFasterAndFaster) {
    // Held for 2 s: 0.25 s, then 0.23 s, ... down to every 0.02 s (two frames), and the click of the release.
    int repeats = 0;
    for (const auto& r : reports) {
        std::smatch m;
        if (std::regex_match(r, m, std::regex("repeat (\\d+)"))) repeats = std::stoi(m[1]);
    }
    EXPECT_GE(repeats, 18);
    EXPECT_LE(repeats, 25);
}

TEST_F(FrameworkUi, TheGaugePreviewJumpsAndTheAnimatedLayerFollows) {
    // Inner bar x 1015..1375 on row 740; 70 % ends near x 1267.
    Screenshot full(At(4.2)), hit(At(4.9)), settled(At(5.5));
    EXPECT_NEAR(full.LastX(1000, 1390, 740, GaugeGreen), 1374, 4);
    EXPECT_NEAR(hit.LastX(1000, 1390, 740, GaugeGreen), 1267, 5) << "the preview is at 70 % at once";
    EXPECT_GT(hit.LastX(1000, 1390, 740, GaugeOrange), 1340) << "the animated layer still shows most of the old value";
    EXPECT_NEAR(settled.LastX(1000, 1390, 740, GaugeGreen), 1267, 5);
    EXPECT_LT(settled.LastX(1000, 1390, 740, GaugeOrange), 0) << "the animated layer has caught up";
    EXPECT_TRUE(Reported("gauge 70"));
    EXPECT_TRUE(Reported("gauge 40"));
}

TEST_F(FrameworkUi, TheToastsTouchBlockDimsTheScreenAndStopsTheTapBelow) {
    Screenshot before(At(6.5)), during(At(7.4));
    // The dim darkens the title and the cards.
    EXPECT_LT(Brightness(during.At(1540, 630)), Brightness(before.At(1540, 630))) << "the toast button, dimmed";
    EXPECT_LT(during.Count(0, 950, 1920, 1080, [](auto c) { return c[0] > 200 && c[1] > 200; }),
              before.Count(0, 950, 1920, 1080, [](auto c) { return c[0] > 200 && c[1] > 200; }) / 2);
    // The toast in the middle of the screen: its dark body and teal border.
    EXPECT_GT(during.Count(600, 500, 1320, 580, [](auto c) { return Near(c, 0x0f, 0x17, 0x2a, 6); }), 20000);
    // The tap at 7.3 s went to the touch block; the one at 9.4 s, after the toast, counted.
    std::vector<std::string> taps;
    for (const auto& r : reports)
        if (r.starts_with("tap ")) taps.push_back(r);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 1"}));
    auto shown = std::find(reports.begin(), reports.end(), "toast shown, touch block on");
    auto closed = std::find(reports.begin(), reports.end(), "toast closed");
    auto tap = std::find(reports.begin(), reports.end(), "tap 1");
    EXPECT_TRUE(shown < closed && closed < tap);
}

TEST_F(FrameworkUi, TheMainLoadingScreenWipesInOverItsScrollingTiles) {
    Screenshot before(At(6.5)), wiping(At(13.5)), open(At(14.5)), after(At(16.0));
    // The pattern covers the whole screen, on the dark backdrop.
    int tilesOpen = open.Count(0, 0, 1920, 1080, Tile);
    EXPECT_GT(tilesOpen, 250000);
    EXPECT_GT(open.Count(0, 0, 480, 270, Tile), tilesOpen / 32) << "also in the corners";
    EXPECT_GT(open.Count(1440, 810, 1920, 1080, Tile), tilesOpen / 32);
    // Half a second into the 0.6 s wipe: covered on one side, not yet on the other.
    int leftDark = wiping.Count(0, 300, 300, 800, [](auto c) { return Near(c, 0x0b, 0x12, 0x20, 8); });
    int rightDark = wiping.Count(1620, 300, 1920, 800, [](auto c) { return Near(c, 0x0b, 0x12, 0x20, 8); });
    EXPECT_NE(leftDark > 100000, rightDark > 100000) << leftDark << " / " << rightDark;
    EXPECT_LT(after.Count(0, 0, 1920, 1080, Tile), before.Count(0, 0, 1920, 1080, Tile) + 1000) << "closed again";
    EXPECT_TRUE(Reported("main loading opening"));
}

TEST_F(FrameworkUi, TheRewardedAdIsShownOnTheHouseNetworkAndItsResultReported) {
    Screenshot card(At(16.5)), result(At(31.9));
    // The house ad's card covers the scene: the cards' colour is gone from the middle.
    EXPECT_LT(card.Count(200, 200, 1720, 880, [](auto c) { return Near(c, 0x23, 0x32, 0x47, 4); }), 20000);
    EXPECT_TRUE(Reported("ad requested"));
    EXPECT_TRUE(Reported("ad result True"));
    // The result line is written in the ads card (x 525..925, y 265..355).
    EXPECT_GT(result.Count(525, 265, 925, 355, [](auto c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }), 400);
    EXPECT_NE(
        run.err.find("Brindle Ads) Watch Result : True / (Msg) placementId : Rewarded_Android / State : Completed"),
        std::string::npos);
}

bool PostYellow(std::array<int, 3> c) { return Near(c, 0xfb, 0xbf, 0x24, 20); }
bool OrbPurple(std::array<int, 3> c) { return Near(c, 0xa7, 0x8b, 0xfa, 20); }
bool HaloPink(std::array<int, 3> c) { return Near(c, 0xf4, 0x72, 0xb6, 24); }

TEST_F(FrameworkUi, TheLabelFollowsTheStoredLanguage) {
    // Korean on the first launch (--lang ko), English after the button.
    auto korean = std::find_if(reports.begin(), reports.end(), [](auto& r) { return r.starts_with("language "); });
    ASSERT_NE(korean, reports.end());
    EXPECT_EQ(*korean, "language English, label 'Hello! The language is English'");
    Screenshot before(At(5.5)), after(At(6.5));
    auto light = [](auto c) { return Brightness(c) > 500; };
    int differing = 0;
    for (int y = 270; y < 350; ++y)
        for (int x = 1000; x < 1390; ++x) differing += light(before.At(x, y)) != light(after.At(x, y));
    EXPECT_GT(differing, 800) << "the label was rewritten";
    EXPECT_GT(before.Count(1000, 270, 1390, 350, light), 400) << "the Korean text was there before";
}

TEST_F(FrameworkUi, TheCameraShakesAndComesBackThenZooms) {
    // The two posts under the see-through card, around (1665, 290).
    auto posts = [](const Screenshot& s) { return s.Find(1420, 120, 1920, 470, PostYellow); };
    Screenshot::Blob still = posts(At(9.8)), a = posts(At(10.0)), b = posts(At(10.1)), back = posts(At(10.65)),
                     zoomed = posts(At(11.1));
    ASSERT_GT(still.n, 3000);
    double moved = std::max(std::hypot(a.x - still.x, a.y - still.y), std::hypot(b.x - still.x, b.y - still.y));
    EXPECT_GT(moved, 2.0) << "shaking";
    EXPECT_NEAR(back.x, still.x, 1.5) << "the shake decays back to the start";
    EXPECT_NEAR(back.y, still.y, 1.5);
    EXPECT_GT(zoomed.n, still.n * 1.08) << "zoomed in: the posts look bigger";
    EXPECT_TRUE(Reported("camera shake"));
    EXPECT_TRUE(Reported("camera zoom"));
}

TEST_F(FrameworkUi, APooledEffectFollowsTheMovingOrbAndEndsByItsElements) {
    Screenshot during(At(11.6)), after(At(12.9));
    Screenshot::Blob orb = during.Find(1420, 100, 1920, 470, OrbPurple);
    ASSERT_GT(orb.n, 300);
    // The halo's ring sits around the orb, which has moved since the effect began.
    int cx = static_cast<int>(orb.x), cy = static_cast<int>(orb.y);
    Screenshot::Blob halo = during.Find(cx - 90, cy - 90, cx + 90, cy + 90, HaloPink);
    EXPECT_GT(halo.n, 800);
    EXPECT_NEAR(halo.x, orb.x, 20);
    EXPECT_LT(after.Find(1420, 100, 1920, 470, HaloPink).n, 50) << "gone once its sparks are done";
    auto began = std::find(reports.begin(), reports.end(), "effect following the orb");
    auto ended = std::find(reports.begin(), reports.end(), "effect ended by its elements");
    EXPECT_TRUE(began < ended && ended != reports.end());
}

}  // namespace
