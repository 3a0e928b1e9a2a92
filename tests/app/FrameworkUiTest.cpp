// The framework UI scene run headless with its input script: what a person sees
// at its key moments, and the results it reports.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <map>
#include <regex>

#include "GameProcess.h"

using namespace apptest;

namespace {

// A 1920 x 1080 screenshot read back, addressed in canvas pixels (origin bottom-left).
struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(const std::filesystem::path& f) {
        if (SDL_Surface* raw = IMG_Load(f.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Shot() {
        if (s) SDL_FreeSurface(s);
    }
    std::array<int, 3> At(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y));
        return n;
    }
    // The last x in [x0, x1) on row y whose colour passes.
    template <class Pred>
    int LastX(int x0, int x1, int y, Pred pred) const {
        int last = -1;
        for (int x = x0; x < x1; ++x)
            if (pred(At(x, y))) last = x;
        return last;
    }
};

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
        std::vector<std::string> args = {"scenes/FrameworkUi", "--headless", "--input",
                                         BRINDLE_SOURCE_DIR "/tests/app/fixtures/FrameworkUiScript.json",
                                         "--until-seconds", "29"};
        for (double t : {0.3, 0.65, 1.3, 2.2, 4.2, 4.9, 5.5, 6.5, 7.4, 10.3, 11.4, 12.8, 13.3, 28.9}) {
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
    static Shot At(double t) { return Shot(shots.at(t)); }
    static bool Reported(const std::string& line) { return std::find(reports.begin(), reports.end(), line) != reports.end(); }
};

TEST_F(FrameworkUi, ThePanelGrowsInWithItsClipAndClosesByPlayingItBackwards) {
    // The panel's card: 420 x 220 around (340, 710), hidden before the first click; light
    // pixels, as it fades in too.
    auto panelPixels = [](const Shot& s) { return s.Count(110, 595, 570, 825, [](auto c) { return Brightness(c) > 400; }); };
    int before = panelPixels(At(0.3)), opening = panelPixels(At(0.65)), open = panelPixels(At(1.3)),
        closed = panelPixels(At(2.2));
    EXPECT_LT(before, 200) << "hidden (a few light pixels of the button's edge)";
    EXPECT_GT(open - before, 50000);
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
    // Inner bar x 1356..1804 on row 730; 70 % ends near x 1670.
    Shot full(At(4.2)), hit(At(4.9)), settled(At(5.5));
    EXPECT_NEAR(full.LastX(1340, 1820, 730, GaugeGreen), 1803, 4);
    EXPECT_NEAR(hit.LastX(1340, 1820, 730, GaugeGreen), 1670, 5) << "the preview is at 70 % at once";
    EXPECT_GT(hit.LastX(1340, 1820, 730, GaugeOrange), 1760) << "the animated layer still shows most of the old value";
    EXPECT_NEAR(settled.LastX(1340, 1820, 730, GaugeGreen), 1670, 5);
    EXPECT_LT(settled.LastX(1340, 1820, 730, GaugeOrange), 0) << "the animated layer has caught up";
    EXPECT_TRUE(Reported("gauge 70"));
    EXPECT_TRUE(Reported("gauge 40"));
}

TEST_F(FrameworkUi, TheToastsTouchBlockDimsTheScreenAndStopsTheTapBelow) {
    Shot before(At(6.5)), during(At(7.4));
    // The dim darkens the title and the cards.
    EXPECT_LT(Brightness(during.At(200, 200)), Brightness(before.At(200, 200))) << "the toast button, dimmed";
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
    Shot before(At(6.5)), wiping(At(10.3)), open(At(11.4)), after(At(12.8));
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
    Shot card(At(13.3)), result(At(28.9));
    // The house ad's card covers the scene: the cards' colour is gone from the middle.
    EXPECT_LT(card.Count(200, 200, 1720, 880, [](auto c) { return Near(c, 0x23, 0x32, 0x47, 4); }), 20000);
    EXPECT_TRUE(Reported("ad requested"));
    EXPECT_TRUE(Reported("ad result True"));
    // The result line is written in the ads card (x 1320..1840, y 265..355).
    EXPECT_GT(result.Count(1320, 265, 1840, 355, [](auto c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }), 400);
    EXPECT_NE(run.err.find("Brindle Ads) Watch Result : True / (Msg) placementId : Rewarded_Android / State : Completed"),
              std::string::npos);
}

}  // namespace
