/*
 * Each test builds a game on the fixture's settings store and clock, drives it through the user
 * system's common and wealth parts, then checks the live record, the stored JSON or the notices
 * heard. Changes made in memory reach the store when the loop has stepped through a save interval,
 * at quit, or when the scene goes, so tests that read the store trigger one of these first. Tests
 * of persistence end one game's scope and start another on the same store. Wall-clock time comes
 * from the fixture's now, which a test moves by hand, while timers run on the time the loop steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "framework/save/Application_C.h"
#include "framework/time/TimeSystem_Manager.h"
#include "platform/core/World.h"
#include "game/services/EventTrace.h"
#include "tests/game/GameServicesFixture.h"

using namespace engine;
using game_test::GameRun;
using game_test::GameServicesTest;
using Json = nlohmann::json;
using Control = Brindle::FrameWork::UserSystem_Manager::WealthControl;

namespace {

// Each value is set away from what a new record holds or is built up by several calls, so a field
// lost on the way to the store would show in the second game.
TEST_F(GameServicesTest, ARecordRoundTripsThroughTheStoreIntoANewStartup) {
    {
        GameRun run;
        auto& common = run.user->common;
        common.AddTryCount_Func();
        common.AddTryCount_Func();
        common.SetBestStage_Func(7);
        common.SetTutoDone_Func();
        common.SetBgm_Func(false, false, true, true);
        common.SetLanguage_Func(SystemLanguage::Japanese, true, true);
        // Earning 50 and spending 20 leaves 30 in one Gold entry; the second game checks both the
        // quantity and that the list holds a single entry.
        run.user->wealth.TryGetWealthControl_Func(Control::Earn, WealthType::Gold, 50, false, true, true);
        run.user->wealth.TryGetWealthControl_Func(Control::Spend, WealthType::Gold, 20, false, true, true);
        run.user->GetLog().SetAddPlayTime_Func(95);
        now = now.AddSeconds(30);
        run.loop.StepSeconds(3.2);  // one save interval
    }
    // The first game's scope has closed by here, so this one can know the values only by reading
    // the store.
    GameRun second;
    const UserData& d = *second.user->userData;
    EXPECT_EQ(d.userCommonData.tryCount, 2);
    EXPECT_EQ(d.userCommonData.bestStage, 7);
    EXPECT_TRUE(d.userCommonData.isTutorialDone);
    EXPECT_FALSE(d.isBgmOn);
    EXPECT_TRUE(d.isSfxOn);
    EXPECT_EQ(d.langTypeID, static_cast<int>(SystemLanguage::Japanese));
    EXPECT_EQ(d.playtime, 95);
    EXPECT_EQ(second.user->wealth.GetQuantity_Func(WealthType::Gold), 30);
    ASSERT_EQ(d.userWealthDataList.size(), 1u);
}

// The first game leaves 50 gold in the store, so the doubled start-up below has an existing record
// to load and could duplicate it, not just an empty one.
TEST_F(GameServicesTest, AUserSystemListedTwiceKeepsOneRecordOneWealthMapAndOneOfEachSubscription) {
    {
        GameRun run;
        run.user->wealth.TryGetWealthControl_Func(Control::Earn, WealthType::Gold, 50, false, true, true);
        run.loop.StepSeconds(3.2);
    }
    World world;
    FrameLoop loop(world);
    ::DataBase_Manager* db = ::DataBase_Manager::Instance();
    SceneObject* o = world.CreateObject("Systems");
    auto* save = o->AddComponent<::SaveSystem_Manager>();
    auto* user = o->AddComponent<::UserSystem_Manager>();
    // Start-up runs layer by layer, and within a layer the database comes first, then the save
    // system, then the user system.
    for (int layer = 0; layer < 3; ++layer) {
        if (db) db->Init_Func(layer);
        save->Init_Func(layer);
        user->Init_Func(layer);
        user->Init_Func(layer);  // listed twice
    }
    user->wealth.TryGetWealthControl_Func(Control::Earn, WealthType::Gold, 10, false, true, true);
    EXPECT_EQ(user->wealth.GetQuantity_Func(WealthType::Gold), 60);
    ASSERT_EQ(user->userData->userWealthDataList.size(), 1u);
    // The quantity is read through the wealth object and again from the record's list: 50 loaded
    // plus 10 earned is 60 in both. A second map or record made by the repeated call could let the
    // two drift apart, and the save would then miss the change.
    EXPECT_EQ(user->userData->userWealthDataList[0]->quantity, 60);
    loop.StepSeconds(3.2);
    EXPECT_EQ(Json::parse(Store().GetString(Key()))["userWealthDataList"][0]["quantity"], 60);

    Brindle::TimeSystem_Manager* clock = Brindle::TimeSystem_Manager::Instance();
    // A repeated subscription would count 2 here and run its handler twice for each notice.
    EXPECT_EQ(clock->timerObsDic[10000].GetSubscriberNum_Func(), 1);
    EXPECT_EQ(clock->midnightObs.GetSubscriberNum_Func(), 1);
    ASSERT_NE(save->quitObs, nullptr);
    EXPECT_EQ(save->quitObs->GetSubscriberNum_Func(), 1);
}

TEST_F(GameServicesTest, AStartedGameReachesTheStoreWithinOneSaveInterval) {
    GameRun run;
    run.loop.StepSeconds(1);  // the start-up stamp is written; the interval runs
    run.user->common.AddTryCount_Func();
    // Parses the store afresh on each call, so the same expression shows the count before and
    // after the save.
    auto stored = [&] { return Json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"].get<int>(); };
    EXPECT_EQ(stored(), 0);
    // This brings the loop to 3.1 seconds. The count was still 0 in the store at 1 second, so the
    // deferred save falls between the two.
    run.loop.StepSeconds(2.1);
    EXPECT_EQ(stored(), 1);
}

// Each record written tells the game's notices (the trace's "save"), deferred
// saves as well as the immediate one at quit; a save only asked for tells nothing.
TEST_F(GameServicesTest, EveryRecordWrittenIsToldAsASave) {
    // Declared before the trace, whose callback holds it by reference, and both outlive the game
    // in the inner block, so a save during teardown still has somewhere to go.
    std::vector<Json> saves;
    EventTrace trace([&](const std::string& type, const Json& fields) {
        if (type == "save") saves.push_back(fields);
    });
    {
        GameRun run;
        run.loop.Step();
        ASSERT_EQ(saves.size(), 1u) << "the start-up stamp";
        run.loop.StepSeconds(1);
        run.user->common.AddTryCount_Func();
        // At 2 seconds the change is still only in memory; the step of 1.1 below passes the end of
        // the interval.
        run.loop.StepSeconds(1);
        EXPECT_EQ(saves.size(), 1u) << "still waiting for the interval";
        run.loop.StepSeconds(1.1);
        // Stops the test on a wrong count, since the next line indexes the second element.
        ASSERT_EQ(saves.size(), 2u);
        EXPECT_EQ(saves[1], Json::parse(R"({"tryCount": 1, "bestStage": 1})"));
        // No loop step follows, so the third save has to be written inside this call.
        Brindle::FrameWork::Application_C::NotifyQuit();
        EXPECT_EQ(saves.size(), 3u);
    }
}

TEST_F(GameServicesTest, ASaveStillWaitingIsWrittenWhenTheSceneGoes) {
    enum class End { WorldEnds, SceneReload };
    for (End end : {End::WorldEnds, End::SceneReload}) {
        // Clears the record of the previous pass. Without this the second pass would load a count
        // of 1 and end at 2.
        std::filesystem::remove_all(dataDir);
        SettingsStore::SetDataDir(dataDir);
        {
            World world;
            FrameLoop loop(world);
            world.LoadSceneNow("scenes/FrameworkSmoke");
            loop.Step();  // the start-up stamp is written; the next save waits for the interval
            ::UserSystem_Manager::Instance->common.AddTryCount_Func();
            if (end == End::SceneReload) {
                // The reload is only requested here and happens in the step below. The new user
                // system then reads a count of 1, which shows the waiting save was written before
                // the record was loaded again.
                world.LoadScene("scenes/FrameworkSmoke");
                loop.Step();
                ASSERT_NE(::UserSystem_Manager::Instance.Get(), nullptr);
                EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 1) << "reload";
            }
        }
        // Read after the world's block has closed, because in the first case the world's
        // destruction is what writes the save.
        EXPECT_EQ(Json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"], 1) << static_cast<int>(end);
    }
}

TEST_F(GameServicesTest, QuitStampsTheLastOffTimeThenWrites) {
    GameRun run;
    run.loop.Step();
    // Moves the clock away from the start-up stamp, so an unchanged old stamp cannot pass for the
    // one made at quit.
    now = now.AddMinutes(5);
    Brindle::FrameWork::Application_C::NotifyQuit();
    const Json saved = Json::parse(Store().GetString(Key()));
    EXPECT_EQ(saved["lastOffTime"]["tick"], now.Ticks());
}

TEST_F(GameServicesTest, TheLastOffTimeIsStampedEveryTenSecondsOfRealTime) {
    GameRun run;
    run.loop.Step();
    const DateTime start = now;
    // The clock jumps at once and then stands still; the loop's steps only bring the timer due,
    // and the stamp takes its value from the clock.
    now = now.AddSeconds(10);
    Time::SetTimeScale(0);  // a paused game still stamps
    run.loop.StepSeconds(10.05);
    // The time scale is static, so it is put back before the checks.
    Time::SetTimeScale(1);
    EXPECT_EQ(run.user->userData->lastOffTime.tick, now.Ticks());
    EXPECT_NE(run.user->userData->lastOffTime.tick, start.Ticks());
}

TEST_F(GameServicesTest, TheDayPassedNoticeComesOnceAtTheFirstStampOfANewDay) {
    now = DateTime(2026, 5, 31, 23, 59, 50, DateTimeKind::Utc);
    GameRun run;
    int notices = 0;
    run.user->common.Subscribe_DayPassed_Func([&] { ++notices; });
    // The notices field is the running total after the row, not the number the row adds. Rows
    // depend on their order, since each stamp is compared with the one before it.
    struct Step {
        DateTime at;
        int notices;
    } steps[] = {
        {DateTime(2026, 5, 31, 23, 59, 55, DateTimeKind::Utc), 0},
        {DateTime(2026, 6, 1, 0, 0, 0, DateTimeKind::Utc), 1},   // the midnight stamp
        {DateTime(2026, 6, 1, 0, 0, 10, DateTimeKind::Utc), 1},  // ten seconds later
        {DateTime(2026, 6, 1, 23, 0, 0, DateTimeKind::Utc), 1},
        {DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc), 2},  // month and day lower, year higher
    };
    for (const Step& s : steps) {
        now = s.at;
        run.user->common.SetLastOffTime_Func(false);
        EXPECT_EQ(notices, s.notices) << s.at.ToString();
    }
}

TEST_F(GameServicesTest, TheMidnightNoticeStampsTheNewDayOnceAndTheTimerDoesNotRepeatIt) {
    const DateTime start(2026, 5, 31, 23, 59, 58, DateTimeKind::Utc);
    // Assigning straight to the pointer would construct the new override while the old one was
    // still alive.
    clock.reset();  // one clock override at a time
    // Ties the wall clock to the loop's unscaled time, so stepping alone carries the game over
    // midnight, 2 seconds in.
    clock = std::make_unique<ScopedClock>([start] { return start.AddSeconds(Time::UnscaledTimePrecise()); });
    GameRun run;
    int notices = 0;
    run.user->common.Subscribe_DayPassed_Func([&] { ++notices; });
    run.loop.StepSeconds(3);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(run.user->userData->lastOffTime.GetTime().Day(), 1);
    run.loop.StepSeconds(10);  // the 10-second stamp on the new day
    EXPECT_EQ(notices, 1);
    // The loop stands at 13 seconds, which would read as second 11. Reading 8 (23:59:58 plus 10)
    // shows the timer made the stamp, not the midnight notice at second 0.
    EXPECT_EQ(run.user->userData->lastOffTime.GetTime().Second(), 8);  // stamped at t = 10 s
}

TEST_F(GameServicesTest, ANewUserOnADeviceOfUnnamedLanguageKeepsEnglishSoLabelsHaveText) {
    // Set before the game starts, because the new user's language is chosen during start-up.
    engine::Device::SetLanguageOverride(SystemLanguage::Unknown);
    GameRun run;
    EXPECT_EQ(run.user->userData->langTypeID, static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(run.user->common.GetLanguageType_Func(), SystemLanguage::English);
}

TEST_F(GameServicesTest, LanguageSubscribersWithNotifyHearTheStoredLanguageAtOnce) {
    GameRun run;
    std::vector<SystemLanguage> heard;
    run.user->common.Subscribe_LangTypeChanged_Func([&](SystemLanguage l) { heard.push_back(l); }, true);
    EXPECT_EQ(heard, (std::vector<SystemLanguage>{SystemLanguage::Korean}));
    run.user->common.SetLanguage_Func(SystemLanguage::German, true, false);
    EXPECT_EQ(heard, (std::vector<SystemLanguage>{SystemLanguage::Korean, SystemLanguage::German}));
    std::vector<bool> bgm;
    run.user->common.Subscribe_Bgm_Func([&](bool on) { bgm.push_back(on); });
    run.user->common.SetBgm_Func(false, true, true, false);
    // The third argument silences the notice but the value still changes: the list below keeps its
    // single false while the getter returns true.
    run.user->common.SetBgm_Func(true, true, false, false);  // no notice
    EXPECT_EQ(bgm, (std::vector<bool>{false}));
    EXPECT_TRUE(run.user->common.GetBgm_Func());
}

// One row of the wealth rules. Every row starts from 20 gold and no Dia entry.
struct WealthCase {
    const char* name;
    Control control;
    WealthType type;
    int quantity;
    // A check returns the verdict but changes no quantity and sends no notice.
    bool justCheck;
    bool result;
    // Always the gold held, even in rows that act on Dia, where it must stay at 20.
    int goldAfter;
    int notices;
};

class WealthControl : public GameServicesTest, public ::testing::WithParamInterface<WealthCase> {};

TEST_P(WealthControl, SpendsAndEarnsOnlyWhatTheRulesAllow) {
    const WealthCase& c = GetParam();
    GameRun run;
    auto& wealth = run.user->wealth;
    // Set before subscribing, so that filling in the starting gold is not counted as a notice.
    wealth.SetData_Func(WealthType::Gold, 20);
    int notices = 0;
    wealth.Subscribe_WealthQuantityChanged_Func([&](WealthType, int) { ++notices; });
    EXPECT_EQ(wealth.TryGetWealthControl_Func(c.control, c.type, c.quantity, c.justCheck, true, true), c.result)
        << c.name;
    EXPECT_EQ(wealth.GetQuantity_Func(WealthType::Gold), c.goldAfter) << c.name;
    EXPECT_EQ(notices, c.notices) << c.name;
}

// A refused spend of 30 from 20 still sends one notice, while a refused spend of a type with no
// entry sends none. Spending exactly what is held is allowed and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Game, WealthControl,
    ::testing::Values(WealthCase{"spend_more_than_held", Control::Spend, WealthType::Gold, 30, false, false, 20, 1},
                      WealthCase{"spend_check_only", Control::Spend, WealthType::Gold, 20, true, true, 20, 0},
                      WealthCase{"spend_all", Control::Spend, WealthType::Gold, 20, false, true, 0, 1},
                      WealthCase{"spend_without_entry", Control::Spend, WealthType::Dia, 1, false, false, 20, 0},
                      WealthCase{"earn", Control::Earn, WealthType::Gold, 5, false, true, 25, 1},
                      WealthCase{"earn_check_only", Control::Earn, WealthType::Gold, 5, true, true, 20, 0},
                      WealthCase{"earn_new_type", Control::Earn, WealthType::Dia, 3, false, true, 20, 1},
                      WealthCase{"none", Control::None, WealthType::Gold, 5, false, false, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServicesTest, WealthEntriesAreCreatedOnReadAndSetOnlyWhenPresent) {
    GameRun run;
    auto& wealth = run.user->wealth;
    std::vector<std::pair<WealthType, int>> heard;
    // Naming a type in the subscription makes the callback run at once with that type's quantity,
    // 0 while it has no entry.
    wealth.Subscribe_WealthQuantityChanged_Func([&](WealthType t, int q) { heard.emplace_back(t, q); },
                                                WealthType::Dia);
    EXPECT_EQ(heard, (std::vector<std::pair<WealthType, int>>{{WealthType::Dia, 0}}));
    EXPECT_TRUE(run.user->userData->userWealthDataList.empty());  // the immediate call creates nothing
    wealth.SetQuantity_Func(WealthType::Dia, 9, true, true);      // no entry: ignored
    EXPECT_TRUE(run.user->userData->userWealthDataList.empty());
    EXPECT_EQ(wealth.GetQuantity_Func(WealthType::Dia), 0);  // a read creates the entry
    ASSERT_EQ(run.user->userData->userWealthDataList.size(), 1u);
    // The same call that was ignored above now takes effect, because the read has created the
    // entry; subscribers hear the 9.
    wealth.SetQuantity_Func(WealthType::Dia, 9, true, true);
    EXPECT_EQ(run.user->userData->userWealthDataList[0]->quantity, 9);
    EXPECT_EQ(heard.back(), (std::pair<WealthType, int>{WealthType::Dia, 9}));
}

}  // namespace
