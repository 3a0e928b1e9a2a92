#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::BusyTexts;
using presentation_test::PresentationWorld;

namespace {

struct PrinterTest : ::testing::Test {
    PresentationWorld w;
    DamagePrintSystem_Manager* printer = nullptr;

    void Make(int dpNum) {
        printer = w.MakePrinter(dpNum);
        printer->Init_Func();
    }
    size_t Titles() const { return printer->dpGroupTrf_Title->Children().size(); }
};

TEST_F(PrinterTest, NumbersPrintTruncatedInTheirColour) {
    Make(4);
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{12.9f, "12"}, {0.4f, "0"}, {250, "250"}};
    for (const Case& c : cases) printer->Print_Func({100, 100}, c.value, engine::Color::Red());
    EXPECT_EQ(BusyTexts(*printer), (std::vector<std::string>{"12", "0", "250"}));
    printer->Print_Func({100, 100}, 7.0f);
    EXPECT_EQ(printer->dpList[3]->damageText->GetColor(), printer->printColor);
    EXPECT_EQ(printer->dpList[0]->damageText->GetColor(), engine::Color::Red());
}

TEST_F(PrinterTest, PoolGrowsForPrintsButNotForTitles) {
    Make(2);
    printer->Print_Func({0, 0}, 1.0f);
    printer->Print_Func({0, 0}, 2.0f);
    ASSERT_EQ(printer->dpList.size(), 2u);

    printer->PrintTitle_Func({0, 0}, "TITLE", engine::Color::White(), {});
    EXPECT_EQ(printer->dpList.size(), 2u) << "a title line never grows the pool";
    EXPECT_EQ(Titles(), 0u);
    EXPECT_EQ(BusyTexts(*printer), (std::vector<std::string>{"1", "2"}));

    // A burst shows the bomb picture on a text object made for it, too.
    printer->Print_Bomb_Func({0, 0}, "퍼엉-");
    ASSERT_EQ(printer->dpList.size(), 3u);
    DamagePrint_Script* made = printer->dpList[2].Get();
    EXPECT_EQ(made->damageText->GetText(), "퍼엉-");
    EXPECT_EQ(made->PrintImage()->GetSprite(), printer->bombSprite);
    EXPECT_FLOAT_EQ(made->PrintImage()->Alpha(), 1);
}

// Late in a game dozens of hits land at once: the numbers on screen stay
// bounded, while texts (bursts, banners) always show.
TEST_F(PrinterTest, NumbersOnScreenAreBoundedButTextsAlwaysShow) {
    Make(4);
    const int bound = DamagePrintSystem_Manager::kMaxNumbersShown;
    for (int i = 0; i < bound + 20; ++i) printer->Print_Func({100.0f + 40.0f * (i % 30), 100}, 5.0f);
    EXPECT_EQ(printer->NumbersShown(), bound);
    EXPECT_EQ(BusyTexts(*printer).size(), static_cast<size_t>(bound));
    printer->Print_Bomb_Func({0, 0}, "Boom!");
    printer->Print_Func({0, 0}, "Level Up!", engine::Color::White(), nullptr, {});
    std::vector<std::string> busy = BusyTexts(*printer);
    EXPECT_EQ(busy.size(), static_cast<size_t>(bound) + 2);
    EXPECT_NE(std::find(busy.begin(), busy.end(), "Boom!"), busy.end());
    w.StepSeconds(3);
    EXPECT_EQ(printer->NumbersShown(), 0);
    printer->Print_Func({100, 100}, 5.0f);
    EXPECT_EQ(printer->NumbersShown(), 1) << "numbers print again once the crowd has cleared";
}

TEST_F(PrinterTest, TimingsOfZeroTakeTheDefaultsAndSetTheLifetime) {
    Make(1);
    printer->Print_Func({0, 0}, "big", engine::Color::White(), nullptr, {0, 2, 1.5f, 0});
    DamagePrint_Script* dp = printer->dpList[0].Get();
    EXPECT_FLOAT_EQ(dp->PunchTime(), printer->punchTime);
    EXPECT_FLOAT_EQ(dp->PrintSize(), 2);
    EXPECT_FLOAT_EQ(dp->PrintTime(), 1.5f);
    EXPECT_FLOAT_EQ(dp->ClearTime(), printer->clearTime);

    w.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(dp->transform()->LocalScale().x, 2) << "popped in to its size";
    w.StepSeconds(1.1);  // 1.4 s: still holding
    EXPECT_TRUE(dp->IsBusy());
    w.StepSeconds(0.4);  // 1.8 s: hold 1.5 s + clear 0.2 s are over
    EXPECT_FALSE(dp->IsBusy());
    EXPECT_EQ(dp->damageText->GetColor(), engine::Color::Clear());

    // Any other number of timings: the four defaults.
    printer->Print_Func({0, 0}, "x", engine::Color::White(), nullptr, {3, 3});
    EXPECT_FLOAT_EQ(dp->PrintSize(), printer->printSize);
    EXPECT_FLOAT_EQ(dp->PrintTime(), printer->printTime);
}

TEST_F(PrinterTest, PrintOverReturnsTitlesAndClearsEveryText) {
    Make(4);
    printer->PrintTitle_Func({960, 700}, "BRINDLE", engine::Color::White(), {0, 2, 60, 0});
    printer->PrintTitle_Func({960, 600}, "line", engine::Color::White(), {0, 1, 60, 0});
    printer->Print_Func({300, 300}, "cheer", engine::Color::White(), nullptr, {0, 1, 60, 0});
    EXPECT_EQ(Titles(), 2u);
    w.StepSeconds(1);

    printer->PrintOver_Func();
    EXPECT_EQ(Titles(), 0u);
    EXPECT_EQ(printer->dpGroupTrf->Children().size(), 4u);
    w.StepSeconds(printer->clearTime + 0.1);
    EXPECT_TRUE(BusyTexts(*printer).empty());
}

// A text cleared early by PrintOver_Func and then reused must live its own
// time: the hold of the cleared print may not end the new one.
TEST_F(PrinterTest, ClearedHoldDoesNotEndTheNextPrintOnTheSameText) {
    Make(1);
    DamagePrint_Script* dp = printer->dpList[0].Get();
    printer->Print_Func({0, 0}, "first", engine::Color::White(), nullptr, {0, 1, 3, 0});
    w.StepSeconds(0.5);
    printer->PrintOver_Func();
    w.StepSeconds(0.5);
    ASSERT_FALSE(dp->IsBusy());

    printer->Print_Func({0, 0}, "second", engine::Color::White(), nullptr, {0, 1, 3, 0});
    ASSERT_EQ(printer->dpList.size(), 1u) << "the idle text is reused";
    w.StepSeconds(2.5);  // 3.5 s: the first print's hold would have ended at 3 s
    EXPECT_TRUE(dp->IsBusy());
    EXPECT_EQ(dp->damageText->GetText(), "second");
    EXPECT_FLOAT_EQ(dp->transform()->LocalScale().x, 1);
    w.StepSeconds(1.0);  // 4.5 s: its own hold (3 s from 1 s) and clear are over
    EXPECT_FALSE(dp->IsBusy());
}

// Hits on one enemy in quick succession: each number gets a line of its own,
// stacking upward from the spot, instead of running together as one number.
TEST_F(PrinterTest, NumbersStartedOnOneSpotStackWithoutOverlapping) {
    Make(8);
    const engine::Vector2 spot{600, 400};
    const engine::Vector2 nearSpot{600 + 40, 400 + 10};  // the enemy was knocked back a little
    printer->Print_Func(spot, 14.0f);
    printer->Print_Func(nearSpot, 14.0f);
    printer->Print_Func(spot, 14.0f, engine::Color::Red());
    printer->Print_Func({1200, 400}, 9.0f);  // another enemy, away from the stack
    w.StepSeconds(0.15);                     // popped in

    struct Box {
        float x, y;
    };
    std::vector<Box> stack;
    for (int i = 0; i < 3; ++i) {
        DamagePrint_Script* dp = printer->dpList[i].Get();
        EXPECT_EQ(dp->transform()->Position().x, i == 1 ? nearSpot.x : spot.x) << "the print itself stays on its spot";
        engine::Vector3 text = dp->damageText->transform()->Position();
        stack.push_back({text.x, text.y});
    }
    const float line = printer->dpList[0]->LineHeight();
    ASSERT_GT(line, 0);
    for (size_t a = 0; a < stack.size(); ++a) {
        for (size_t b = a + 1; b < stack.size(); ++b) {
            EXPECT_GE(std::abs(stack[a].y - stack[b].y) + 0.01f, line) << "numbers " << a << " and " << b << " overlap";
        }
    }
    EXPECT_LT(stack[0].y, stack[1].y) << "later numbers stack upward";
    EXPECT_LT(stack[1].y, stack[2].y);
    EXPECT_FLOAT_EQ(printer->dpList[3]->damageText->transform()->Position().y, 400) << "a lone number is not lifted";

    // A burst or a title on the spot is not part of the stack.
    printer->Print_Bomb_Func(spot, "pop");
    EXPECT_FLOAT_EQ(printer->dpList[4]->damageText->transform()->Position().y, 400);

    // Once the stack has cleared, the next number starts on the spot again,
    // on a text object that was lifted before.
    w.StepSeconds(1.0);
    ASSERT_TRUE(BusyTexts(*printer).empty());
    printer->Print_Func(nearSpot, 3.0f);
    w.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(printer->dpList[0]->damageText->transform()->Position().y, nearSpot.y);
}
}  // namespace

namespace {

// PrintOver_Func clears idle texts too; one reused at once keeps its print.
TEST_F(PrinterTest, ClearOfAnIdleTextDoesNotEndItsNextPrint) {
    Make(1);
    DamagePrint_Script* dp = printer->dpList[0].Get();
    printer->PrintOver_Func();
    printer->Print_Func({0, 0}, 5.0f);
    w.StepSeconds(0.4);  // the idle clear (0.2 s) would have deactivated it
    EXPECT_TRUE(dp->IsBusy());
    EXPECT_EQ(dp->damageText->GetText(), "5");
}

}  // namespace
