/*
 * Checks which text a key gives in a language, what is logged when there is none, and when labels
 * on screen take up a change. The tests start the systems, set the player's language through the
 * user system, then read the result from the localization manager or from the Text a label writes
 * to. The table comes from a fixture folder, so the expected words do not depend on the game's
 * shipped texts.
 */
#include <gtest/gtest.h>

#include "framework/localization/LczLibrary.h"
#include "framework/localization/LczPreview_Script.h"
#include "game/services/LocalizeSystem_Manager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "tests/game/GameServicesFixture.h"

namespace {

using Brindle::FrameWork::LczPreview_Script;
using engine::SystemLanguage;
using game_test::GameRun;

// As a member, the asset folder is switched before SetUp and before a test body starts its
// systems, and is put back after TearDown.
struct LocalizationTest : game_test::GameServicesTest {
    game_test::FixtureAssets assets{"services"};
};

// The game's systems with its localization manager, started in layers.
struct LczRun : GameRun {
    ::LocalizeSystem_Manager* lcz = nullptr;
    // The base constructor has already taken the data, save and user systems through their three
    // layers, so localization starts on top of finished systems.
    LczRun() {
        lcz = world.CreateObject("Localization")->AddComponent<::LocalizeSystem_Manager>();
        for (int layer = 0; layer < 3; ++layer) lcz->Init_Func(layer);
    }
    // The Text is in place before the label gets its key, so the label can show its text at once
    // and Shown can read it from the same object.
    LczPreview_Script* Label(const std::string& key) {
        engine::SceneObject* o = world.CreateObject("Label_" + key, nullptr, true);
        o->AddComponent<engine::Text>();
        auto* preview = o->AddComponent<LczPreview_Script>();
        preview->SetLczKey_Func(key);
        return preview;
    }
    static std::string Shown(const LczPreview_Script* p) { return p->gameObject()->GetComponent<engine::Text>()->text; }
};

TEST_F(LocalizationTest, TheStoredLanguagePicksTheColumnAndOtherLanguagesReadKorean) {
    struct Case {
        SystemLanguage stored;
        const char* hello;
    };
    // The first ten languages have their own column. The last four have none and read the Korean
    // text.
    const Case cases[] = {
        {SystemLanguage::Korean, "안녕"},
        {SystemLanguage::English, "Hello"},
        {SystemLanguage::Japanese, "こんにちは"},
        {SystemLanguage::ChineseTraditional, "你好"},
        {SystemLanguage::German, "Hallo"},
        {SystemLanguage::French, "Bonjour"},
        {SystemLanguage::Portuguese, "Olá"},
        {SystemLanguage::Spanish, "Hola"},
        {SystemLanguage::Russian, "Привет"},
        {SystemLanguage::Arabic, "مرحبا"},
        {SystemLanguage::ChineseSimplified, "안녕"},
        {SystemLanguage::Italian, "안녕"},
        {SystemLanguage::Dutch, "안녕"},
        {SystemLanguage::Chinese, "안녕"},
    };
    LczRun run;
    // The framework's instance and the game's instance must both lead to the same manager.
    ASSERT_EQ(Brindle::FrameWork::LocalizeSystem_Manager::Instance.Get(), run.lcz);
    ASSERT_EQ(::LocalizeSystem_Manager::Instance.Get(), run.lcz);
    for (const Case& c : cases) {
        // No notice is sent here; the direct lookup below follows the stored language without one.
        run.user->common.SetLanguage_Func(c.stored, false, false);
        EXPECT_EQ(run.lcz->GetLcz_Func("Hello").value_or("<none>"), c.hello) << engine::LanguageName(c.stored);
    }
    // A language given outright wins over the stored one; Unknown means the player's.
    run.user->common.SetLanguage_Func(SystemLanguage::Korean, false, false);
    EXPECT_EQ(run.lcz->GetLcz_Func("Hello", SystemLanguage::German), "Hallo");
    EXPECT_EQ(run.lcz->GetLcz_Func("Hello", SystemLanguage::Unknown), "안녕");
}

TEST_F(LocalizationTest, MissingKeysAndEmptyCellsGiveNoTextAndAreNamedOnce) {
    LczRun run;
    run.user->common.SetLanguage_Func(SystemLanguage::English, false, false);
    // Keeps the expected complaints off stderr while the capture still receives them.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    EXPECT_EQ(run.lcz->GetLcz_Func("KoreanOnly"), "");  // no fall-back for a present but empty cell
    EXPECT_EQ(run.lcz->GetLcz_Func("KoreanOnly"), "");
    // An unknown key gives no value, which callers can tell from the empty string of an empty
    // cell.
    EXPECT_EQ(run.lcz->GetLcz_Func("Nowhere"), std::nullopt);
    LczPreview_Script* label = run.Label("Nowhere");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(LczRun::Shown(label), "");
    EXPECT_EQ(log.Count("'KoreanOnly' has an empty en text"), 1);
    // The key was asked for twice, once directly and once by the label, yet is logged once.
    EXPECT_EQ(log.Count("'Nowhere' is not in the localization table"), 1);
    EXPECT_EQ(run.lcz->GetLcz_Func("KoreanOnly", SystemLanguage::Korean), "한국어만");
}

TEST_F(LocalizationTest, AFirstLaunchTakesTheDeviceLanguageAndLaterLaunchesKeepTheStoredOne) {
    engine::Device::SetLanguageOverride(SystemLanguage::Japanese);
    {
        // The inner block ends the first run, so the second has to get its language from the
        // store.
        LczRun run;
        EXPECT_EQ(run.lcz->GetLcz_Func("Hello"), "こんにちは");
        run.user->common.SetLanguage_Func(SystemLanguage::German, true, true);
        run.save->Save_Func(true);
    }
    // Russian would give a different word, so reading the German one below proves that the stored
    // language wins.
    engine::Device::SetLanguageOverride(SystemLanguage::Russian);
    LczRun again;
    EXPECT_EQ(again.lcz->GetLcz_Func("Hello"), "Hallo");
}

TEST_F(LocalizationTest, ALabelFollowsLanguageChangesWhileEnabledAndCatchesUpWhenEnabledAgain) {
    LczRun run;
    LczPreview_Script* label = run.Label("Hello");
    EXPECT_EQ(LczRun::Shown(label), "안녕");

    run.user->common.SetLanguage_Func(SystemLanguage::English, true, false);
    EXPECT_EQ(LczRun::Shown(label), "Hello");

    label->gameObject()->SetActive(false);
    run.user->common.SetLanguage_Func(SystemLanguage::Japanese, true, false);
    // The notice went out while the label was inactive, so it still shows the English text.
    EXPECT_EQ(LczRun::Shown(label), "Hello");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(LczRun::Shown(label), "こんにちは");

    // A change without the notice is not seen until the next one.
    run.user->common.SetLanguage_Func(SystemLanguage::French, false, false);
    EXPECT_EQ(LczRun::Shown(label), "こんにちは");
    run.user->common.SetLanguage_Func(SystemLanguage::Spanish, true, false);
    EXPECT_EQ(LczRun::Shown(label), "Hola");

    // A destroyed label hears nothing more.
    run.world.Destroy(label->gameObject());
    run.loop.Step();
    // There is no text left to compare: the check is that sending the notice does not touch the
    // removed label.
    run.user->common.SetLanguage_Func(SystemLanguage::Korean, true, false);
}

TEST_F(LocalizationTest, FormattedLabelsUseTheKeyedTextAsTheFormat) {
    LczRun run;
    engine::Text* text = run.world.CreateObject("Score", nullptr, true)->AddComponent<engine::Text>();
    // The Korean text for the key serves as the format, and the number is grouped in thousands.
    Brindle::FrameWork::LczLibrary::SetLcz_Format_Func(text, "Score", 1234567);
    EXPECT_EQ(text->text, "점수 1,234,567");
    run.user->common.SetLanguage_Func(SystemLanguage::English, true, false);
    Brindle::FrameWork::LczLibrary::SetLcz_Func(text, "Hello");
    EXPECT_EQ(text->text, "Hello");

    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    // Without a format there is nothing to fill in, so the Text keeps its content and the log
    // names both the key and the object.
    Brindle::FrameWork::LczLibrary::SetLcz_Format_Func(text, "Nowhere", 5);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(text->text, "Hello");  // kept
    EXPECT_TRUE(log.Contains("the key 'Nowhere' for 'Score'"));
}

TEST_F(LocalizationTest, ALabelMadeBeforeTheSystemsCatchesUpAtItsStart) {
    // A scene may list its labels before its start-up object.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* o = world.CreateObject("EarlyLabel", nullptr, true);
    engine::Text* text = o->AddComponent<engine::Text>();
    LczPreview_Script* label = o->AddComponent<LczPreview_Script>();
    label->tmpLczData.lczKey = "Hello";
    // Switching off and on makes the label look up its key again, now while no manager exists, so
    // it shows the placeholder.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "Lcz Manager Not Found");

    engine::SceneObject* systems = world.CreateObject("Systems");
    ::DataBase_Manager* db = ::DataBase_Manager::Instance();
    auto* save = systems->AddComponent<::SaveSystem_Manager>();
    auto* user = systems->AddComponent<::UserSystem_Manager>();
    auto* lcz = systems->AddComponent<::LocalizeSystem_Manager>();
    // Here the four systems go through the layers together, unlike in LczRun, where localization
    // comes last.
    for (int layer = 0; layer < 3; ++layer) {
        db->Init_Func(layer);
        save->Init_Func(layer);
        user->Init_Func(layer);
        lcz->Init_Func(layer);
    }
    loop.Step();
    EXPECT_EQ(text->text, "안녕");
    user->common.SetLanguage_Func(SystemLanguage::English, true, false);
    EXPECT_EQ(text->text, "Hello");
}

}  // namespace
