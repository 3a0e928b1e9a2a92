/*
 * Checks the game's data manager, its localization records and how the user record starts out.
 * Most tests build a GameRun, which brings up the services on the fixture's store, and then look
 * at the results through the manager or the user system. Two tests swap in other fixture assets,
 * one without a default data provider and one with saving inactive. The expected values come from
 * those assets and from the record's own defaults.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <nlohmann/json.hpp>

#include "framework/util/Debug_C.h"
#include "game/services/LocalizeKey.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameServicesFixture.h"

using namespace engine;
using game_test::GameRun;
using game_test::GameServicesTest;
using LogType = Brindle::Debug_C::PrintLogType;

namespace {

TEST_F(GameServicesTest, TheGameDataManagerHoldsTheDefinesAndTheLocalizationTable) {
    GameRun run;
    ASSERT_NE(run.db, nullptr);
    // The framework's accessor must give the very object that the game made, not a second manager.
    EXPECT_EQ(Brindle::FrameWork::DataBase_Manager::Instance(), run.db);
    ASSERT_NE(run.db->GetDefine_C(), nullptr);
    EXPECT_TRUE(run.db->GetDefine_C()->isSaveActivate);
    EXPECT_FLOAT_EQ(run.db->GetDefine_C()->saveInterval, 3);
    EXPECT_NE(run.db->GetUi_C(), nullptr);
    EXPECT_NE(run.db->GetSound_C(), nullptr);
    EXPECT_NE(run.db->GetLog_C(), nullptr);
    // Layer 0 made it the log filter.
    EXPECT_TRUE(Brindle::Debug_C::IsLogType_Func(LogType::Common));
    // Common passes alone but not combined with Save, so one enabled type is not enough for a
    // combined query.
    EXPECT_FALSE(Brindle::Debug_C::IsLogType_Func(LogType::Common | LogType::Save));
    // Asking for a data group the game does not have throws instead of returning null.
    EXPECT_THROW(run.db->GetDialogue_C(), std::logic_error);

    DB_LocalizeDataGroup* table = run.db->GetLocalize();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(run.db->GetLocalize_C(), table);
    EXPECT_GT(table->GetDataNum(), 0);  // initialized at layer 0
    Brindle::FrameWork::ILczData* record = nullptr;
    ASSERT_TRUE(run.db->GetLocalize_C()->TryGetData_Func("Start", record));
    EXPECT_FALSE(run.db->GetLocalize_C()->TryGetData_Func("NoSuchKey", record));
    // The lookup before this one succeeded, so null here shows that a failed lookup also clears
    // the caller's pointer.
    EXPECT_EQ(record, nullptr);
}

TEST_F(GameServicesTest, ALocalizationRecordPicksItsColumnByLanguage) {
    LocalizeData d;
    // Each column holds its own code as text, so a language reading the wrong column is named by
    // the failure.
    d.ko = "ko";
    d.en = "en";
    d.ja = "ja";
    d.tw = "tw";
    d.de = "de";
    d.fr = "fr";
    d.pt = "pt";
    d.es = "es";
    d.ru = "ru";
    d.ar = "ar";
    struct Case {
        SystemLanguage language;
        // Optional, to tell having no text at all from an empty text. Italian and simplified
        // Chinese have no column and fall back to Korean, while Unknown gives nothing.
        std::optional<std::string> text;
    } cases[] = {{SystemLanguage::Korean, "ko"},         {SystemLanguage::English, "en"},
                 {SystemLanguage::Japanese, "ja"},       {SystemLanguage::ChineseTraditional, "tw"},
                 {SystemLanguage::German, "de"},         {SystemLanguage::French, "fr"},
                 {SystemLanguage::Portuguese, "pt"},     {SystemLanguage::Spanish, "es"},
                 {SystemLanguage::Russian, "ru"},        {SystemLanguage::Arabic, "ar"},
                 {SystemLanguage::Italian, "ko"},        {SystemLanguage::ChineseSimplified, "ko"},
                 {SystemLanguage::Unknown, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(d.GetLczStr_Func(c.language), c.text) << LanguageName(c.language);
}

TEST_F(GameServicesTest, ALocalizeKeyReadsItsRecordOrNothing) {
    GameRun run;
    LocalizeKey key;
    key.key = "Title";
    ASSERT_NE(key.GetData(), nullptr);
    EXPECT_EQ(key.GetData()->Key, "Title");
    // The key also converts to a plain string reference, so it can be passed where a text key is
    // wanted.
    EXPECT_EQ(static_cast<const std::string&>(key), "Title");
    key.key = "Missing";
    EXPECT_EQ(key.GetData(), nullptr);
}

TEST_F(GameServicesTest, WithoutADefaultDataProviderTheGameStillGetsItsOwnRecord) {
    game_test::FixtureAssets assets("no_provider");
    // Declared before the run, so that it catches the lines written during start-up as well.
    LogCapture log;
    {
        GameRun run{game_test::kQuietStart};
        ASSERT_NE(run.user->userData, nullptr);
        // Defaults of a new record: the best stage starts at 1, not 0, and the last-off time is
        // the current clock.
        EXPECT_EQ(run.user->userData->userCommonData.bestStage, 1);
        EXPECT_EQ(run.user->userData->langTypeID, static_cast<int>(SystemLanguage::Korean));
        EXPECT_EQ(run.user->userData->lastOffTime.tick, now.Ticks());
        run.user->common.AddTryCount_Func();
        EXPECT_EQ(run.user->common.GetTryCount_Func(), 1);
    }
    // The game's own record kind is a first launch's default: nothing to warn about.
    EXPECT_FALSE(log.Contains("Library_C/ProjectRemocon")) << log.Text();
}

TEST_F(GameServicesTest, WithSavingInactiveAStoredRecordIsIgnoredAndOverwritten) {
    game_test::FixtureAssets assets("save_inactive");
    // Both stored values differ from the defaults, 41 against 0 and 12 against 1, so reading
    // either by mistake would show.
    Store().SetString(Key(), R"({"userCommonData": {"tryCount": 41, "bestStage": 12}})");
    {
        GameRun run;
        EXPECT_EQ(run.user->common.GetTryCount_Func(), 0);
        EXPECT_EQ(run.user->common.GetBestStage_Func(), 1);
        run.loop.Step();
    }
    // The stored 41 has become 0: with saving inactive the old record is not read, yet the store
    // is still written.
    EXPECT_EQ(nlohmann::json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"], 0);
    // The old record was ignored, not refused, so no copy of it is set aside.
    EXPECT_FALSE(Store().HasKey(Key() + ".unreadable"));
}

}  // namespace
