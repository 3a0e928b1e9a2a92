#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"
#include "Screenshot.h"
#include "BrindleSourceDir.h"

using namespace apptest;

namespace {

using Rgb = std::array<int, 3>;

// Runs a sample scene headless with its input script and takes screenshots at the given times.
struct SampleRun {
    RunResult result;
    std::vector<std::filesystem::path> shots;

    SampleRun(const std::string& scene, const std::string& input, std::vector<std::string> times,
              const std::string& until) {
        std::vector<std::string> args{"scenes/samples/" + scene, "--headless", "--seed", "3", "--until-seconds", until};
        if (!input.empty()) {
            args.push_back("--input");
            args.push_back(BRINDLE_SOURCE_DIR "/tests/app/fixtures/samples/" + input);
        }
        for (size_t i = 0; i < times.size(); ++i) {
            shots.push_back(TempPath("sample_" + scene + std::to_string(i) + ".png"));
            args.push_back("--screenshot");
            args.push_back(times[i] + ":" + shots.back().string());
        }
        result = RunGame(args, 120);
    }
    ~SampleRun() {
        for (const auto& s : shots) std::filesystem::remove(s);
    }
    void ExpectClean() const {
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err.find("error"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("warning: Sample"), std::string::npos) << result.err;
    }
};

bool Near(Rgb c, Rgb want, int tolerance = 6) {
    return std::abs(c[0] - want[0]) <= tolerance && std::abs(c[1] - want[1]) <= tolerance &&
           std::abs(c[2] - want[2]) <= tolerance;
}

TEST(Samples, TheDialogueBranchesOnTheClickedAnswerAndTheEventEndsAfterIt) {
    // The event begins as the scene opens: the sage asks; "Yes" is clicked at 2 s, continue at 3 s and 4 s.
    SampleRun run("Dialogue", "DialogueClicks.json", {"1.9", "2.9", "4.5"}, "4.6");
    run.ExpectClean();
    Screenshot ask(run.shots[0]), yes(run.shots[1]), end(run.shots[2]);
    ASSERT_TRUE(ask.s && yes.s && end.s);
    auto green = [](Rgb c) { return c[1] > 130 && c[0] < 90 && c[2] < 110; };
    auto sage = [](Rgb c) { return c[1] > 130 && c[0] < 140; };
    auto skin = [](Rgb c) { return c[0] > 200 && c[1] > 160 && c[2] > 110 && c[2] < 180; };
    auto text = [](Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; };
    // Asking: two answers (the "Yes" one green), the sage shown, the hero not, the text typed out.
    EXPECT_GT(ask.Count(780, 660, 1140, 750, green), 8000);
    EXPECT_GT(ask.Count(280, 460, 480, 660, sage), 3000);
    EXPECT_EQ(ask.Count(1440, 460, 1640, 660, skin), 0);
    EXPECT_GT(ask.Count(220, 180, 1100, 250, text), 1500);
    EXPECT_TRUE(Near(ask.At(100, 600), {14, 19, 29})) << "the background is dimmed";
    // "Yes" led to the hero's line: the answers are gone, the hero speaks, the sage is hidden.
    EXPECT_EQ(yes.Count(780, 560, 1140, 750, green), 0);
    EXPECT_GT(yes.Count(1440, 460, 1640, 660, skin), 1500);
    EXPECT_EQ(yes.Count(280, 460, 480, 660, sage), 0);
    // The farewell step closed the box; the last step printed the answer and the event ended.
    EXPECT_EQ(end.Count(160, 60, 1760, 360, [](Rgb c) { return !Near(c, {35, 49, 74}, 2); }), 0);
    auto yellow = [](Rgb c) { return c[0] > 200 && c[1] > 170 && c[2] < 140; };
    EXPECT_GT(end.Count(500, 905, 1420, 975, yellow), 800) << "선택한 답 Answer chosen: yes";
    EXPECT_GT(end.Count(500, 840, 1420, 900, [](Rgb c) { return c[2] > 180 && c[0] > 150; }), 300) << "Event done";
}

TEST(Samples, TheJoystickSteersTheSpriteAndHidesOnRelease) {
    // Pressed at (500, 300) at 0.5 s, dragged right beyond the radius (130), then up, released at 2.5 s.
    SampleRun run("Joystick", "JoystickDrag.json", {"0.3", "1.4", "2.3", "2.8"}, "3");
    run.ExpectClean();
    Screenshot before(run.shots[0]), right(run.shots[1]), up(run.shots[2]), released(run.shots[3]);
    ASSERT_TRUE(before.s && right.s && up.s && released.s);
    auto stick = [](Rgb c) { return Near(c, {62, 137, 168}, 12); };
    auto base = [](Rgb c) { return Near(c, {76, 94, 85}, 6); };
    auto shield = [](Rgb c) { return Near(c, {77, 127, 199}, 12); };
    EXPECT_EQ(before.Count(300, 100, 800, 600, stick), 0) << "no stick before the press";
    // The stick sits on the rim to the right of the base; the warrior went right.
    EXPECT_GT(right.Count(600, 270, 660, 330, stick), 2500);
    EXPECT_GT(right.Count(420, 240, 480, 360, base), 2000);
    const double startX = before.MeanX(900, 400, 1300, 700, shield);
    const double movedX = right.MeanX(900, 400, 1920, 700, shield);
    ASSERT_GT(startX, 0);
    EXPECT_GT(movedX, startX + 300);
    // Dragged up: the stick is above the base.
    EXPECT_GT(up.Count(470, 400, 530, 460, stick), 2500);
    EXPECT_EQ(up.Count(600, 270, 660, 330, stick), 0);
    // Released: the stick and its base are hidden again.
    EXPECT_EQ(released.Count(300, 100, 800, 600, stick), 0);
    EXPECT_EQ(released.Count(300, 100, 800, 600, base), 0);
    auto readout = [](Rgb c) { return c[0] > 200 && c[1] > 170 && c[2] < 140; };
    EXPECT_GT(right.Count(400, 50, 1520, 110, readout), 1500) << "direction and angle printed";
}

TEST(Samples, TabsSwitchPanelsAndTheFocusFrameFollowsTheSelection) {
    // Items clicked at 1 s, Map at 2 s, the highlight over Map at 3 s.
    SampleRun run("Tabs", "TabsClicks.json", {"0.8", "1.8", "2.8", "3.4"}, "3.6");
    run.ExpectClean();
    struct Expect {
        const char* what;
        bool (*panel)(Rgb);
        int framed;  // the tab framed: 0, 1, 2, or -1 for none
    };
    auto red = [](Rgb c) { return c[0] > c[1] + 15 && c[0] > c[2]; };
    auto yellow = [](Rgb c) { return c[0] > 40 && c[1] > 40 && c[2] < 25; };
    auto blue = [](Rgb c) { return c[2] > c[0] + 50; };
    const Expect expects[] = {
        {"Hero", red, 0}, {"Items", yellow, 1}, {"Map", blue, 2}, {"Map, highlight pressed", blue, -1}};
    auto frame = [](Rgb c) { return Near(c, {255, 210, 63}, 10); };
    for (size_t i = 0; i < run.shots.size(); ++i) {
        SCOPED_TRACE(expects[i].what);
        Screenshot s(run.shots[i]);
        ASSERT_TRUE(s.s);
        EXPECT_TRUE(expects[i].panel(s.At(500, 300)))
            << s.At(500, 300)[0] << "," << s.At(500, 300)[1] << "," << s.At(500, 300)[2];
        for (int tab = 0; tab < 3; ++tab) {
            // The band just above the tab's button, inside the frame's reach.
            const int cx = 560 + 400 * tab;
            const int n = s.Count(cx - 150, 918, cx + 150, 932, frame);
            if (tab == expects[i].framed) {
                EXPECT_GT(n, 1500) << "tab " << tab;
            } else {
                EXPECT_EQ(n, 0) << "tab " << tab;
            }
        }
    }
}

TEST(Samples, ParallaxLayersMoveByTheirShareOfTheCameraPan) {
    // The camera rests at its start at 0 s and, 600 to the right, at 3 s.
    SampleRun run("Parallax", "", {"0", "3"}, "3.1");
    run.ExpectClean();
    Screenshot a(run.shots[0]), b(run.shots[1]);
    ASSERT_TRUE(a.s && b.s);
    auto sun = [](Rgb c) { return Near(c, {255, 210, 63}, 8); };
    auto snow = [](Rgb c) { return c[0] > 245 && c[1] > 245 && c[2] > 245; };
    auto roof = [](Rgb c) { return Near(c, {209, 52, 47}, 12); };
    struct Layer {
        const char* name;
        bool (*match)(Rgb);
        int y0, y1;
        int xa0, xa1;  // where to look at 0 s
        double shift;  // on screen, for 600 of camera travel
    };
    const Layer layers[] = {
        {"sky (moves with the camera)", sun, 780, 960, 1300, 1700, 0},
        {"mountains (rate 0.3)", snow, 540, 630, 300, 600, -180},
        {"front row (rate 1, stays in the world)", roof, 270, 300, 760, 920, -600},
    };
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.name);
        const double xa = a.MeanX(l.xa0, l.y0, l.xa1, l.y1, l.match);
        const double xb =
            b.MeanX(l.xa0 + static_cast<int>(l.shift), l.y0, l.xa1 + static_cast<int>(l.shift), l.y1, l.match);
        ASSERT_GT(xa, 0);
        ASSERT_GT(xb, 0);
        EXPECT_NEAR(xb - xa, l.shift, 4);
    }
}

TEST(Samples, TileArrowsMoveAndPushWhenClickedAndNewCratesTakeTheNearestEmptyCell) {
    // The right arrow is clicked at 1, 2 and 3 s (two pushes, then blocked by the wall behind the crates),
    // the up arrow at 4 and 5 s (a move, then a push); "Add crate" at 6 and 7 s.
    SampleRun run("Tiles", "TilesClicks.json", {"0.5", "1.5", "3.2", "5.5", "7.5"}, "7.6");
    run.ExpectClean();
    // A: arrow, R: an arrow flashing after a blocked move, C: crate, W: wall, '.': empty. Top row first.
    using Board = std::array<const char*, 5>;
    const std::pair<const char*, Board> boards[] = {
        {"at the start", {"...A.W.", "ACC..W.", "......C", ".WW.A..", "......A"}},
        {"one push", {"...A.W.", ".ACC.W.", "......C", ".WW.A..", "......A"}},
        {"blocked by the wall", {"...A.W.", "..RCCW.", "......C", ".WW.A..", "......A"}},
        {"the up arrow moved, then pushed", {"...A.W.", "..ACCWC", "......A", ".WW.A..", "......."}},
        {"two crates added by spiral from (3, 2)", {"...A.W.", "..ACCWC", "...CC.A", ".WW.A..", "......."}},
    };
    const std::pair<char, Rgb> colours[] = {{'A', {91, 155, 213}},
                                            {'R', {224, 66, 59}},
                                            {'C', {200, 137, 62}},
                                            {'W', {138, 143, 152}},
                                            {'.', {47, 58, 74}}};
    for (size_t i = 0; i < run.shots.size(); ++i) {
        SCOPED_TRACE(boards[i].first);
        Screenshot shot(run.shots[i]);
        ASSERT_TRUE(shot.s);
        for (int row = 0; row < 5; ++row) {
            for (int x = 0; x < 7; ++x) {
                const char want = boards[i].second[row][x];
                const int y = 4 - row;
                // A corner patch inside the cell, clear of the tile's drawing.
                const int cx = 576 + 128 * x - 35, cy = 220 + 128 * y - 35;
                for (const auto& entry : colours) {
                    const char glyph = entry.first;
                    const Rgb colour = entry.second;
                    const int n = shot.Count(cx, cy, cx + 10, cy + 10, [&](Rgb c) { return Near(c, colour, 12); });
                    if (glyph == want) {
                        EXPECT_GT(n, 90) << "cell (" << x << ", " << y << ") should show " << glyph;
                    } else {
                        EXPECT_LT(n, 10) << "cell (" << x << ", " << y << ") shows " << glyph << ", not " << want;
                    }
                }
            }
        }
    }
}

TEST(Samples, QuestBarsAdvanceOnTheirOwnConditionAndTurnGreenAtTheirGoal) {
    // "Defeat slime" at 1, 1.5, 2 and 2.5 s, "Pick a gem" at 3 s, "Level up" at 3.5, 4 and 4.5 s, a slime at 5 s.
    SampleRun run("Quests", "QuestsClicks.json", {"0.5", "2.7", "5.3"}, "5.4");
    run.ExpectClean();
    struct Quest {
        int value, goal;
        bool done;
    };
    // Rows: 5 slimes, 10 slimes (6 stored before), 3 gems, level 4 (measured from the level, 1 at the start).
    using Rows = std::array<Quest, 4>;
    const std::pair<const char*, Rows> states[] = {
        {"at the start", {{{0, 5, false}, {6, 10, false}, {0, 3, false}, {1, 4, false}}}},
        {"four slimes: both slime quests moved, the second reached its goal",
         {{{4, 5, false}, {10, 10, true}, {0, 3, false}, {1, 4, false}}}},
        {"a gem, three levels and a fifth slime", {{{5, 5, true}, {10, 10, true}, {1, 3, false}, {4, 4, true}}}},
    };
    auto orange = [](Rgb c) { return Near(c, {255, 176, 59}, 14); };
    for (size_t i = 0; i < run.shots.size(); ++i) {
        SCOPED_TRACE(states[i].first);
        Screenshot shot(run.shots[i]);
        ASSERT_TRUE(shot.s);
        for (int row = 0; row < 4; ++row) {
            const Quest& q = states[i].second[row];
            const int y = 840 - 140 * row;
            // The bar's fill is 352 pixels long when full.
            const double filled = shot.Count(980, y, 1360, y + 1, orange);
            EXPECT_NEAR(filled, 352.0 * q.value / q.goal, 10) << "row " << row;
            const Rgb tint = q.done ? Rgb{47, 138, 85} : Rgb{51, 64, 92};
            EXPECT_GT(shot.Count(225, y - 10, 245, y + 10, [&](Rgb c) { return Near(c, tint, 8); }), 380)
                << "row " << row;
        }
    }
}

}  // namespace
