/*
 * Plays one scene with a scripted click and judges it from screenshots, by counting pixels of an
 * expected colour inside fixed boxes. The fixture makes the pictures once, at 0.5, 1.3 and 2.5 s
 * of two runs with equal seeds, and the tests load them from shared static paths. Comparing an
 * early with a late picture shows what changed, and comparing the two runs shows that a seed fixes
 * the outcome. Coordinates count from the bottom-left corner, as Screenshot defines them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "GameProcess.h"
#include "Screenshot.h"
#include "BrindleSourceDir.h"

using namespace apptest;

namespace {

// The last condition demands a clear lead of red over green: (200, 60, 150) matches, but (150, 79,
// 100) doesn't, as 150 is below 2 * 79.
bool Magenta(std::array<int, 3> c) { return c[0] > 120 && c[2] > 90 && c[1] < 80 && c[0] > 2 * c[1]; }
bool OrbBlue(std::array<int, 3> c) { return c[2] > 150 && c[0] < 160; }
bool BarRed(std::array<int, 3> c) { return c[0] > 190 && c[1] < 110 && c[2] < 110; }
bool Light(std::array<int, 3> c) { return c[0] > 180 && c[1] > 180 && c[2] > 180; }
// Each channel may be off by at most 11 from (123, 92, 255), so red 112..134, green 81..103 and
// blue 244..255 match.
bool WipePurple(std::array<int, 3> c) {
    return std::abs(c[0] - 0x7b) < 12 && std::abs(c[1] - 0x5c) < 12 && std::abs(c[2] - 0xff) < 12;
}

// Runs the showcase headless once for every test; two runs with the same seed.
class Showcase : public ::testing::Test {
protected:
    // Static because gtest builds a new fixture object for each test; the index is the run, 0 or
    // 1.
    static inline std::filesystem::path early[2], mid[2], late[2];
    static inline RunResult runs[2];
    static void SetUpTestSuite() {
        for (int i = 0; i < 2; ++i) {
            early[i] = TempPath("showcase_early" + std::to_string(i) + ".png");
            mid[i] = TempPath("showcase_mid" + std::to_string(i) + ".png");
            late[i] = TempPath("showcase_late" + std::to_string(i) + ".png");
            // The run goes on to 2.6 s so that the last picture, at 2.5 s, falls within it.
            runs[i] = RunGame({"scenes/Showcase", "--headless", "--seed", "7", "--input",
                               BRINDLE_SOURCE_DIR "/tests/app/fixtures/ShowcasePress.json", "--until-seconds", "2.6",
                               "--screenshot", "0.5:" + early[i].string(), "--screenshot", "1.3:" + mid[i].string(),
                               "--screenshot", "2.5:" + late[i].string()},
                              120);
        }
    }
    static void TearDownTestSuite() {
        for (int i = 0; i < 2; ++i) {
            std::filesystem::remove(early[i]);
            std::filesystem::remove(mid[i]);
            std::filesystem::remove(late[i]);
        }
    }
    // A fatal failure here makes gtest skip the test body, so pictures of a failed run aren't
    // examined.
    void SetUp() override {
        for (auto& r : runs) ASSERT_EQ(r.exitCode, 0) << r.err;
    }
};

TEST_F(Showcase, TheSameSeedGivesTheSameFrames) {
    Screenshot a(early[0]), b(early[1]), c(late[0]), d(late[1]);
    // SamePixels is false for an unread picture, which would satisfy the EXPECT_FALSE below; b and
    // d need no check, as their comparisons expect true.
    ASSERT_TRUE(a.s && c.s);
    EXPECT_EQ(a.s->w, 1920);
    EXPECT_TRUE(a.SamePixels(b));
    EXPECT_TRUE(c.SamePixels(d));
    EXPECT_FALSE(a.SamePixels(c)) << "nothing moved in two seconds";
}

TEST_F(Showcase, AnotherSeedScattersTheParticlesDifferently) {
    auto other = TempPath("showcase_seed8.png");
    RunResult r = RunGame({"scenes/Showcase", "--headless", "--seed", "8", "--input",
                           BRINDLE_SOURCE_DIR "/tests/app/fixtures/ShowcasePress.json", "--until-seconds", "1.3",
                           "--screenshot", "1.3:" + other.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The slime's burst at 0.9 s is in the air at 1.3 s.
    Screenshot a(mid[0]), b(other), same(mid[1]);
    // Equal seeds agree at this moment too, so a difference from the other picture is down to the
    // seed.
    EXPECT_TRUE(a.SamePixels(same));
    // Without this, a picture that failed to load would pass as a different one.
    ASSERT_TRUE(b.s);
    EXPECT_FALSE(a.SamePixels(b));
    std::filesystem::remove(other);
}

TEST_F(Showcase, TheTriggerOrbsTakeTheirTouchColourOnceTheyMeet) {
    Screenshot before(early[0]), after(late[0]);
    // Half a second in: both orbs still blue, on their way (left one near x 775).
    EXPECT_GT(before.Count(745, 180, 805, 220, OrbBlue), 600);
    // The box spans both orbs' paths around the middle, so neither may be tinted yet.
    EXPECT_EQ(before.Count(700, 150, 1240, 250, Magenta), 0);
    // They met around the middle and stopped there, tinted.
    EXPECT_GT(after.Count(880, 160, 1060, 240, Magenta), 1500);
    EXPECT_EQ(after.Count(745, 180, 805, 220, Magenta), 0);
}

TEST_F(Showcase, TheHpBarIsFilledToItsAmount) {
    Screenshot s(late[0]);
    // The fill spans x 1368..1832; 65 % ends near 1669.
    int last = 0;
    // Scans a little past both ends of the fill and keeps the rightmost red pixel. 65 % of the 464
    // pixel span is about 301.6, and 1368 + 301.6 gives roughly 1669; with no red at all, last
    // stays 0 and the check fails.
    for (int x = 1360; x < 1840; ++x) {
        if (BarRed(s.At(x, 790))) last = x;
    }
    EXPECT_NEAR(last, 1669, 3);
    // A point near the left end must be red too, so a lone red pixel near 1669 isn't enough.
    EXPECT_TRUE(BarRed(s.At(1400, 790)));
}

TEST_F(Showcase, TitleAndGreetingTextsAreDrawn) {
    Screenshot s(late[0]);
    EXPECT_GT(s.Count(300, 970, 1620, 1050, Light), 3000) << "title";
    // The lower limit on blue lets yellowish text count as well as white.
    EXPECT_GT(s.Count(40, 45, 800, 95, [](auto c) { return c[0] > 200 && c[1] > 200 && c[2] > 120; }), 800)
        << "greeting";
}

TEST_F(Showcase, TheScriptedClickPressesTheButton) {
    Screenshot before(early[0]), after(late[0]);
    // The label turns gold once the click at 1 s went through the button.
    auto gold = [](auto c) { return c[0] > 220 && c[1] > 170 && c[1] < 235 && c[2] < 90; };
    // White pixels fail the gold test on both green and blue, so a white label counts as 0.
    EXPECT_EQ(before.Count(1420, 250, 1780, 350, gold), 0);
    EXPECT_GT(after.Count(1420, 250, 1780, 350, gold), 400);
}

TEST_F(Showcase, TheWipeShowsItsLeadingPartThenAll) {
    Screenshot before(early[0]), after(late[0]);
    // A quarter in at 0.5 s: purple at the left end, not at the right.
    EXPECT_TRUE(WipePurple(before.At(1340, 70))) << before.At(1340, 70)[0];
    // The same right-end pixel is read again from the late picture, so only the wipe's progress
    // can turn it purple.
    EXPECT_FALSE(WipePurple(before.At(1860, 70)));
    EXPECT_TRUE(WipePurple(after.At(1860, 70)));
}

}  // namespace
