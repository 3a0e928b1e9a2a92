/*
 * Checks that the level-up and fever banners turn their entries into busy texts on the printer.
 * SetUp makes a printer with four pooled texts; a test then fills directionDataArr, calls the
 * banner's Init_Func, triggers the banner and reads the result back with BusyTexts. The entries go
 * in before Init_Func, and the second test calls it again after changing them.
 */
#include <gtest/gtest.h>

#include "game/presentation/Direction_FeverTime_Script.h"
#include "game/presentation/Direction_LevelUp_Script.h"
#include "game/presentation/GameText.h"
#include "platform/loop/Time.h"
#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::BusyTexts;
using presentation_test::PresentationWorld;

namespace {

struct BannerTest : ::testing::Test {
    PresentationWorld w;
    DamagePrintSystem_Manager* printer = nullptr;

    void SetUp() override {
        printer = w.MakePrinter(4);
        printer->Init_Func();
    }
    // The time scale is static and outlives the world, so a test that left it at 0 would pause the
    // next one.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    DirectionData Entry(const char* key, float y, float delay) {
        DirectionData d;
        engine::SceneObject* node = w.world.CreateObject(key);
        node->transform()->SetPosition({960, y, 0});
        d.printPos = node->transform();
        d.content = key;
        d.color = engine::Color(1, 0.8f, 0.2f, 1);
        d.punchTime = 0.2f;
        d.printSize = 2;
        d.printTime = 1;
        d.clearTime = 0;  // the printer's default
        d.delayNextTime = delay;
        return d;
    }
};

// The entries print one after the other with their waits, in the player's
// language, with their own timings; a pause holds the banner where it is.
TEST_F(BannerTest, LevelUpBannerPrintsItsEntriesInTurnAndHoldsWhilePaused) {
    auto* banner = w.world.CreateObject("LevelUp")->AddComponent<Direction_LevelUp_Script>();
    banner->directionDataArr = {Entry("Banner_LevelUp_0", 720, 0.5f), Entry("Banner_LevelUp_1", 620, 0)};
    banner->Init_Func();
    const std::string first = GameText::Get_Func("Banner_LevelUp_0");
    const std::string second = GameText::Get_Func("Banner_LevelUp_1");
    // The order is punch time, size, print time, clear time. The clear time is still 0 here; the
    // printer's default replaces it when the text is printed.
    EXPECT_EQ(banner->directionDataArr[0].directionValueArr, (std::vector<float>{0.2f, 2, 1, 0}));

    static_cast<IBossSpawn*>(banner)->BossSpawn_Func();
    EXPECT_EQ(BusyTexts(*printer), std::vector<std::string>{first});
    DamagePrint_Script* dp = printer->dpList[0].Get();
    EXPECT_FLOAT_EQ(dp->PrintSize(), 2);
    EXPECT_FLOAT_EQ(dp->ClearTime(), printer->clearTime);
    EXPECT_EQ(dp->damageText->GetColor(), engine::Color(1, 0.8f, 0.2f, 1));

    // 0.3 s of the 0.5 s wait pass, the 2 s at scale 0 add nothing, and 0.25 s more reach 0.55 s.
    // The first text, printed for 1 s, is still busy then.
    w.StepSeconds(0.3);
    engine::Time::SetTimeScale(0);
    w.StepSeconds(2);
    EXPECT_EQ(BusyTexts(*printer), std::vector<std::string>{first}) << "paused: the second entry waits";
    engine::Time::SetTimeScale(1);
    w.StepSeconds(0.25);
    EXPECT_EQ(BusyTexts(*printer), (std::vector<std::string>{first, second}));
}

TEST_F(BannerTest, FeverBannerWithoutEntriesPrintsNothing) {
    auto* banner = w.world.CreateObject("Fever")->AddComponent<Direction_FeverTime_Script>();
    banner->Init_Func();
    banner->OnFever_Func();
    w.StepSeconds(0.5);
    EXPECT_TRUE(BusyTexts(*printer).empty());

    banner->directionDataArr = {Entry("Banner_Fever_0", 720, 0)};
    banner->Init_Func();
    banner->OnFever_Func();
    // No step lies between the two calls, so the first text is still busy and the second takes
    // another pooled one.
    banner->OnFever_Func();
    EXPECT_EQ(BusyTexts(*printer).size(), 2u) << "two banners may overlap";
}

}  // namespace
