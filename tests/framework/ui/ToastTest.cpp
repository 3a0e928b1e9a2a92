/*
 * Runs a toast manager through frames of a headless loop and checks which toasts are listed,
 * whether touches are blocked and what returns to the pool. The fixture adds a rig with one-second
 * clips to the UI fixture's canvas, so the times passed to Run are chosen to fall on either side
 * of 1 s after a toast was shown. Error messages are collected in a log while the output is quiet,
 * which lets the tests check their wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UI_BaseButton_Script.h"
#include "platform/runtime/Log.h"
#include "tests/framework/ui/ToastRig.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace ui_test {
namespace {

struct ToastFixture : UiFixture {
    std::vector<std::string> log;
    int logToken = 0;
    std::unique_ptr<ToastRig> rig;

    ToastFixture() {
        engine::Log::SetQuiet(true);
        // Added before the rig is built, so errors raised while building it are collected too. The
        // listener captures this and must be removed before the log is destroyed.
        logToken = engine::Log::AddListener([this](engine::LogLevel l, std::string_view s) {
            if (l == engine::LogLevel::Error) log.emplace_back(s);
        });
        rig = std::make_unique<ToastRig>(world, canvas->transform(), 1.0f);
    }
    ~ToastFixture() override {
        // The rig goes first, while the world it refers to still exists and errors are still being
        // heard.
        rig.reset();
        engine::Log::RemoveListener(logToken);
        engine::Log::SetQuiet(false);
    }
    // The index follows the order of showing, so the newest toast is the last. A position past the
    // end throws instead of reading a wrong toast.
    Brindle::UI::UI_BaseToast_Script* Toast(size_t i) { return rig->manager->dataList.at(i).toastClass.Get(); }
};

TEST_F(ToastFixture, InitShowsTheGroupsAndHidesTheTouchBlock) {
    EXPECT_EQ(Brindle::UI::UI_Toast_Manager::Instance.Get(), rig->manager);
    EXPECT_TRUE(rig->group->ActiveSelf());
    EXPECT_TRUE(rig->elemGroup->ActiveSelf());
    EXPECT_FALSE(rig->touchBlock->ActiveSelf());
}

TEST_F(ToastFixture, AToastShowsOnTopAndGoesBackToThePoolWhenItsClipEnds) {
    int ended = 0;
    rig->manager->Activate_WithContent_Func("first", nullptr, false);
    rig->manager->Activate_WithContent_Func(
        "second", [&] { ++ended; }, false);
    ASSERT_EQ(rig->Shown(), 2u);
    // The pointer stays usable after the toast closes, because the pool keeps the object instead
    // of destroying it.
    auto* second = Toast(1);
    EXPECT_EQ(second->transform()->Parent(), rig->elemGroup->transform());
    EXPECT_EQ(second->transform()->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1) << "the newest is drawn above";
    EXPECT_TRUE(second->gameObject()->ActiveSelf());
    EXPECT_EQ(second->contentTmp->GetText(), "second");
    EXPECT_EQ(rig->pool->GetTotalLoadedPoolerNum_Func("ToastElem"), 2) << "one preloaded, one grown";
    // 0.9 s is short of the one-second clip; the further 0.2 s make 1.1 s and carry both toasts
    // past it.
    Run(0.9);
    EXPECT_EQ(rig->Shown(), 2u);
    Run(0.2);
    EXPECT_EQ(rig->Shown(), 0u);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(second->gameObject()->ActiveSelf());
    EXPECT_NE(second->transform()->Parent(), rig->elemGroup->transform()) << "back under the pool";
    // Reused: no new object for the next two.
    rig->manager->Activate_WithContent_Func("again", nullptr, false);
    rig->manager->Activate_WithContent_Func("again", nullptr, false);
    EXPECT_EQ(rig->pool->GetTotalLoadedPoolerNum_Func("ToastElem"), 2);
}

TEST_F(ToastFixture, TheTouchBlockStaysWhileAnyBlockingToastIsListed) {
    rig->manager->Activate_WithContent_Func("a", nullptr, true);
    Run(0.5);
    rig->manager->Activate_WithContent_Func("b", nullptr, true);
    rig->manager->Activate_WithContent_Func("c", nullptr, false);
    EXPECT_TRUE(rig->manager->IsTouchBlockOn());
    // Now 1.1 s in: "a" was due at 1.0 s, while "b" and "c", shown at 0.5 s, are due at 1.5 s.
    // Only "b" still asks for the block, so the block must not go with the first blocking toast
    // that closes.
    Run(0.6);  // "a" closes
    EXPECT_EQ(rig->Shown(), 2u);
    EXPECT_TRUE(rig->manager->IsTouchBlockOn());
    Run(0.5);  // "b" and "c" close
    EXPECT_EQ(rig->Shown(), 0u);
    EXPECT_FALSE(rig->manager->IsTouchBlockOn());
}

TEST_F(ToastFixture, DimmingOffKeepsTheBlockForABlockingToastUnlessForced) {
    rig->manager->Activate_WithContent_Func("a", nullptr, true);
    // The second argument is the force flag: without it the listed blocking toast keeps the block
    // on.
    rig->manager->OnDim_Func(false, false);
    EXPECT_TRUE(rig->manager->IsTouchBlockOn());
    rig->manager->OnDim_Func(false, true);
    EXPECT_FALSE(rig->manager->IsTouchBlockOn());
    // Turns the block on again, so the check after the removal can show that it was left alone.
    rig->manager->OnDim_Func(true, false);
    // Removing everything leaves the block as it is; the manager's deactivation empties the list too.
    rig->manager->RemoveElemAll_Func();
    EXPECT_EQ(rig->Shown(), 0u);
    EXPECT_TRUE(rig->manager->IsTouchBlockOn());
    rig->manager->RemoveElem_Func(nullptr);  // not listed: nothing
    rig->manager->Activate_WithContent_Func("b", nullptr, false);
    rig->manager->Deactivate_Func(false);
    EXPECT_EQ(rig->Shown(), 0u);
    // "a" was back in the pool before "b" was shown, so both used the same single object.
    EXPECT_EQ(rig->pool->GetLoadNum_Func("ToastElem"), 1) << "back in the pool";
}

// A click on the button under the toasts: it gets through only without a blocking toast.
TEST_F(ToastFixture, ABlockingToastStopsAClickReachingTheButtonBelow) {
    auto* below = UiObject("Below", {400, 300}, {300, 120});
    below->transform()->SetSiblingIndex(0);  // under the toast manager
    below->AddComponent<engine::Image>();
    int clicks = 0;
    below->AddComponent<engine::Button>()->AddListener([&] { ++clicks; });
    struct Row {
        bool isTouchBlock;
        int clicks;
    };
    const Row rows[] = {{false, 1}, {true, 0}};
    for (const Row& r : rows) {
        clicks = 0;
        rig->manager->Activate_WithContent_Func("over", nullptr, r.isTouchBlock);
        // Press and release each get a frame of their own, so the input system sees the touch go
        // down before it comes up.
        Input().Down(0, {400, 300});
        loop.Step();
        Input().Up(0);
        loop.Step();
        EXPECT_EQ(clicks, r.clicks) << "touch block " << r.isTouchBlock;
        // Longer than the clip, so the next row starts with an empty list and its own toast alone
        // decides.
        Run(1.2);  // the toast closes
        ASSERT_EQ(rig->Shown(), 0u);
    }
    // Once the blocking toast has gone, clicks reach the button again.
    Input().Down(0, {400, 300});
    loop.Step();
    Input().Up(0);
    loop.Step();
    // The blocking row left the count at 0, so this 1 comes from the last click alone.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToastFixture, ToastKeysGiveTheManagersLocalizationKeys) {
    EXPECT_EQ(rig->manager->GetLczKey_Func("BtnContinuousAlarm"), std::optional<std::string>("Toast_Hold"));
    EXPECT_EQ(rig->manager->GetLczKey_Func("AdsFail"), std::optional<std::string>("Toast_AdsFail"));
    // Keys are matched with their case; an unknown one gives no value rather than an empty string.
    EXPECT_EQ(rig->manager->GetLczKey_Func("adsfail"), std::nullopt);
    rig->manager->Activate_ToastKey_Func("NoSuchToast", nullptr, true);
    EXPECT_EQ(rig->Shown(), 0u);
    // The block was asked for, but with no toast shown nothing would ever close and lift it, so it
    // has to stay off.
    EXPECT_FALSE(rig->manager->IsTouchBlockOn());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("unknown toast key 'NoSuchToast'"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find("'Canvas/TestToast_Manager'"), std::string::npos) << log.back();
}

TEST_F(ToastFixture, TheWidthComesFromTheUiDefinesWhenSet) {
    struct Row {
        float sizeX, width;
    };
    // Zero means not set and keeps the template's width of 300; 640 replaces it. The height stays
    // 80 in both rows.
    const Row rows[] = {{0, 300}, {640, 640}};
    for (const Row& r : rows) {
        uiDefines->toast_sizeX = r.sizeX;
        rig->manager->Activate_WithContent_Func("w", nullptr, false);
        // No time passes between the rows, so the first toast is still listed when the second is
        // shown; the last index picks the one just made.
        auto* rect = Toast(rig->Shown() - 1)->gameObject()->rectTransform();
        EXPECT_FLOAT_EQ(rect->Size().x, r.width);
        EXPECT_FLOAT_EQ(rect->Size().y, 80);
    }
}

TEST_F(ToastFixture, WithoutAPoolNothingShowsAndTheErrorSaysWhy) {
    Brindle::FrameWork::PoolingSystem_Manager::Instance = nullptr;
    rig->manager->Activate_WithContent_Func("x", nullptr, true);
    EXPECT_EQ(rig->Shown(), 0u);
    // The block depends on a toast really having been shown: left on here, it would cover the
    // screen with nothing to take it off.
    EXPECT_FALSE(rig->manager->IsTouchBlockOn());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("ToastElem"), std::string::npos) << log.back();
}

TEST_F(ToastFixture, QuickPressesOfAContinuousButtonShowTheHoldToast) {
    auto* obj = UiObject("Hold", {1500, 800}, {200, 100});
    obj->AddComponent<engine::Image>();
    obj->AddComponent<engine::Button>();
    auto* btn = obj->AddComponent<Brindle::UI::UI_BaseButton_Script>();
    btn->isContinuousBtn = true;
    btn->punchTrfArr = {obj->transform()};
    loop.Step();
    // Each press takes one frame and 0.05 s, so the four together last under 0.3 s. The toast
    // lasts 1 s and is therefore still listed at the check, and four presses must bring up one
    // notice, not several.
    for (int i = 0; i < 4; ++i) {
        Input().Down(0, {1500, 800});
        loop.Step();
        Input().Up(0);
        Run(0.05);
    }
    ASSERT_EQ(rig->Shown(), 1u);
    EXPECT_FALSE(rig->manager->IsTouchBlockOn()) << "the notice blocks nothing";
}

}  // namespace
}  // namespace ui_test
