/*
 * Checks how the database manager asset is found and initialized, how it hands out its data
 * groups, and which defaults those groups carry. The fixture points the resource root at test data
 * and clears the static instance, so a manager left by an earlier test cannot answer. A group
 * comes from the manager's asset or, failing that, from a load under the root on first request;
 * the tests cover both routes and the null answer when neither works. The tests without the
 * fixture build defines and managers directly and need no assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "framework/data/DataBase_Manager.h"
#include "framework/data/데이터베이스_브린리용.h"
#include "framework/util/Tween_C.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "tests/framework/data/DataFixtures.h"
#include "BrindleSourceDir.h"

using namespace engine;
using Brindle::Debug_C;
using Brindle::FrameWork::DataBase_Manager;
using Brindle::FrameWork::Define_C;
using Brindle::FrameWork::UI_C;
using data_test::TestDataBase_Manager;
using LogType = Debug_C::PrintLogType;

namespace {

struct DataBaseManagerTest : ::testing::Test {
    std::filesystem::path oldRoot = ResourcePath::Root();
    World world;
    void SetUp() override {
        ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/data/fixtures");
        // The pointer is static and outlives each test's world. Left set, it would make Instance()
        // skip the load under test.
        DataBase_Manager::instance = nullptr;
    }
    void TearDown() override { ResourcePath::SetRoot(oldRoot); }
};

TEST_F(DataBaseManagerTest, InstanceLoadsTheAssetOnFirstUseAndKeepsIt) {
    DataBase_Manager* db = DataBase_Manager::Instance();
    ASSERT_NE(db, nullptr);
    // The asset decides the concrete class, so the base pointer must really hold the derived
    // manager.
    EXPECT_NE(dynamic_cast<TestDataBase_Manager*>(db), nullptr);
    EXPECT_EQ(DataBase_Manager::Instance(), db);
    EXPECT_EQ(db->dataGroupSobjPath, "data/");
}

TEST_F(DataBaseManagerTest, InstanceIsNullWithoutAnAsset) {
    // No manager asset can be loaded from this folder, and the answer is then null rather than an
    // exception, so callers have to check.
    ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/data/fixtures/broken");
    EXPECT_EQ(DataBase_Manager::Instance(), nullptr);
}

TEST_F(DataBaseManagerTest, LayerZeroSetsTheInstanceAndInitializesTheGroupsOnce) {
    auto* db = world.LoadDataAsset<TestDataBase_Manager>("DataBase_Manager");
    // Init_Func runs once per layer, and the groups belong to layer 0 alone. projectInits would
    // read 3 if the layer were ignored.
    for (int layer = 0; layer < 3; ++layer) db->Init_Func(layer);
    EXPECT_EQ(DataBase_Manager::Instance(), db);
    EXPECT_EQ(db->projectInits, 1);
    // The named groups come from the asset; values it leaves out keep their defaults.
    Define_C* define = db->GetDefine_C();
    ASSERT_NE(define, nullptr);
    // The first two values differ from a fresh Define_C (false and 3), so they must come from the
    // asset. The follow speed of 2 is a default that was left alone.
    EXPECT_TRUE(define->isSaveActivate);
    EXPECT_FLOAT_EQ(define->saveInterval, 5);
    EXPECT_FLOAT_EQ(define->camera_follow_Speed, 2);
    ASSERT_NE(db->GetSound_C(), nullptr);
    ASSERT_EQ(db->GetSound_C()->bgmDataArr.size(), 1u);
    EXPECT_EQ(db->GetSound_C()->bgmDataArr[0].sourceKey(), 3);
    EXPECT_FALSE(db->GetSound_C()->bgmDataArr[0].IsKeyNone());
    // Key and clip are independent: this entry has a valid key although no clip is assigned to it.
    EXPECT_TRUE(db->GetSound_C()->bgmDataArr[0].IsClipNull());
    EXPECT_FLOAT_EQ(db->GetSound_C()->sfxDataArr[0].volume, 0.8f);
    EXPECT_EQ(db->GetSound_C()->sfxDataArr[0].sourceKey(), Brindle::FrameWork::SfxType::UI_Normal);
}

TEST_F(DataBaseManagerTest, UiDefinesGiveThePunchItsDefaults) {
    // NaN marks a default as unset.
    const float unset = std::numeric_limits<float>::quiet_NaN();
    // The punch defaults are shared static state, so they are cleared here in case an earlier test
    // initialized a manager.
    Brindle::Tween_C::SetDefault_Func(unset, unset);
    SceneObject* button = world.CreateObject("Button");
    LogCapture capture;
    Log::SetQuiet(true);
    Brindle::Tween_C::OnPunch_Func(button->transform());
    EXPECT_TRUE(capture.Contains("twn_Power and twn_Duraion of the UI defines are not set")) << capture.Text();
    auto* db = world.LoadDataAsset<TestDataBase_Manager>("DataBase_Manager");
    // Initializing layer 0 hands the UI defines to the tween helper, which is what silences the
    // warning.
    db->Init_Func(0);
    // A second capture, because the first already holds the warning and would fail the check
    // below.
    LogCapture after;
    Brindle::Tween_C::OnPunch_Func(button->transform());
    Log::SetQuiet(false);
    EXPECT_FALSE(after.Contains("not set")) << after.Text();
}

TEST_F(DataBaseManagerTest, AGroupMissingFromTheAssetLoadsFromTheRootOnceWithOneLogLine) {
    auto* db = world.LoadDataAsset<TestDataBase_Manager>("DataBase_Manager");
    LogCapture log;
    // The asset names no UI group, so this first request loads it from the root and the manager
    // keeps it.
    UI_C* ui = db->GetUi_C();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->btnScaleDown, 0.2f);
    EXPECT_EQ(db->GetUi_C(), ui);
    // The typed getter and the lookup by type share the kept pointer, so three requests produce
    // one load and one log line.
    EXPECT_EQ(db->GetTemplate_Func(DataBase_Manager::TemplateType::UI), ui);
    EXPECT_EQ(log.Count("DB Template 로드 : "), 1) << log.Text();
    EXPECT_TRUE(log.Contains("DB Template 로드 : UI")) << log.Text();
}

TEST_F(DataBaseManagerTest, AGroupFoundNowhereIsNullAndNoneIsNull) {
    auto* db = world.LoadDataAsset<TestDataBase_Manager>("DataBase_Manager");
    EXPECT_EQ(db->GetLog_C(), nullptr);
    // None is a valid argument that names no group, so it gives null just like a group that cannot
    // be loaded.
    EXPECT_EQ(db->GetTemplate_Func(DataBase_Manager::TemplateType::None), nullptr);
}

TEST(Defines, FreshGroupsHoldTheirDefaults) {
    Define_C define;
    EXPECT_FLOAT_EQ(define.saveInterval, 3);
    EXPECT_FALSE(define.isSaveActivate);
    // One entry means index 0 is the only valid shake. Its values give 1 / 0.04 = 25 steps, the
    // count the camera's shake test walks through.
    ASSERT_EQ(define.shakeDataArr.size(), 1u);
    EXPECT_FLOAT_EQ(define.shakeDataArr[0].power, 0.2f);
    EXPECT_FLOAT_EQ(define.shakeDataArr[0].interval, 0.04f);
    EXPECT_FLOAT_EQ(define.shakeDataArr[0].duratin, 1);
    EXPECT_FLOAT_EQ(define.camera_follow_Offset.z, -10);
    EXPECT_EQ(define.GetSpriteDefaultMat(), Define_C::DefaultSpriteShader);
    EXPECT_EQ(define.GetTypeNameStr(), "Define");
    UI_C ui;
    EXPECT_EQ(ui.continuousBtn_StackCount, 4);
    EXPECT_FLOAT_EQ(ui.twn_Duraion, 0.25f);
    EXPECT_EQ(DataBase_Manager::GetDataGroupTypeStrArr()[1], "Localize");
}

TEST(Defines, ButtonSpritesByKind) {
    // The three sprites get different letters, so a mix-up between kinds shows in the comparison.
    UI_C ui;
    ui.btnSprite_Positive = "p";
    ui.btnSprite_Neutral = "n";
    ui.btnSprite_Negetive = "x";
    struct Case {
        UI_C::BtnType type;
        const char* sprite;
    } cases[] = {{UI_C::BtnType::None, "n"},
                 {UI_C::BtnType::Neutral, "n"},
                 {UI_C::BtnType::Positive, "p"},
                 {UI_C::BtnType::Negetive, "x"}};
    // None shares the neutral sprite, so a button without a kind still gets a picture.
    for (const Case& c : cases) {
        ASSERT_NE(ui.GetBtnSprite_Func(c.type), nullptr);
        EXPECT_EQ(*ui.GetBtnSprite_Func(c.type), c.sprite) << static_cast<int>(c.type);
    }
    // A value outside the enum gives a null pointer, not the neutral sprite.
    EXPECT_EQ(ui.GetBtnSprite_Func(static_cast<UI_C::BtnType>(9)), nullptr);
}

// The filter behaves like (filter & asked) == asked. Common lets Common through but not Common |
// Save, because the Save flag is missing; asking for None passes even an empty filter, as there is
// no flag to miss. DB_Json covers DB_StringToJson, so one filter value can let a narrower type
// through.
TEST(LogFilter, EveryFlagOfTheAskedTypeMustBeLetThrough) {
    TestDataBase_Manager db;
    struct Case {
        LogType filter;
        LogType asked;
        bool pass;
    } cases[] = {
        {LogType::Common, LogType::None, true},
        {LogType::Common, LogType::Common, true},
        {LogType::Common, LogType::Common | LogType::Save, false},
        {LogType::Common, LogType::Save, false},
        {LogType::All, LogType::Common | LogType::Save, true},
        {LogType::None, LogType::None, true},
        {LogType::DB_Json, LogType::DB_StringToJson, true},
    };
    for (const Case& c : cases) {
        db.printLogType = c.filter;
        EXPECT_EQ(db.IsLogType_Func(c.asked), c.pass)
            << static_cast<int>(c.filter) << " / " << static_cast<int>(c.asked);
    }
}

TEST(SampleDataBase, OffersNoTablesAndNoLogFilter) {
    Brindle::FrameWork::데이터베이스_브린리용 db;
    EXPECT_EQ(db.GetLocalize_C(), nullptr);
    EXPECT_EQ(db.GetDialogue_C(), nullptr);
    // The missing tables are reported as null, but asking for the log filter throws, so a caller
    // cannot treat the two alike.
    EXPECT_THROW(db.GetPrintLogType(), std::logic_error);
}

}  // namespace
