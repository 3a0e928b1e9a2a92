/*
 * Drives the framework button through simulated touches and checks its clicks, its scale
 * animation, its repeating while held and its release on cancel. A press goes in through the input
 * object, the frame loop delivers it, and the listener on the engine button notes the time of each
 * click. The script prepares itself in a frame step, so its settings have to be in place before
 * that step. Holding a continuous button starts a sequence that clicks at shrinking intervals
 * until the release or a cancel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/UI_BaseButton_Manager.h"
#include "framework/ui/UI_BaseButton_Script.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace ui_test {
namespace {

// Counts the calls of two overridable hooks: the hint that the button can be held, and the click
// by pointer.
class CountingButton : public Brindle::UI::UI_BaseButton_Script {
    BRINDLE_COMPONENT(CountingButton, Brindle::UI::UI_BaseButton_Script)
public:
    int notices = 0;
    int pointClicks = 0;
    void OnNotify_EnableContinuousButton_Func() override { ++notices; }
    void OnPointClick_Func() override { ++pointClicks; }
};

struct ButtonFixture : UiFixture {
    // The scale node beside the button, so that a node at scale 0 still leaves it clickable.
    engine::SceneObject* node = UiObject("Node", {300, 300}, {200, 100});
    engine::SceneObject* btnObj = UiObject("Btn", {960, 540}, {200, 100});
    engine::Button* button = nullptr;
    CountingButton* btn = nullptr;
    // Unscaled times, one for each call of the engine button's listeners, whether from a release,
    // a held repeat or code.
    std::vector<double> clickTimes;

    ButtonFixture() { engine::Log::SetQuiet(true); }
    ~ButtonFixture() override { engine::Log::SetQuiet(false); }

    // The order matters: the node's scale and the script's fields are set before the step, because
    // the preparation builds the tweens from them. The image comes first so that the button
    // already has a graphic.
    void Make(bool continuous, engine::Vector3 nodeScale = engine::Vector3::One()) {
        btnObj->AddComponent<engine::Image>();
        button = btnObj->AddComponent<engine::Button>();
        button->AddListener([this] { clickTimes.push_back(engine::Time::UnscaledTimePrecise()); });
        node->transform()->SetLocalScale(nodeScale);
        btn = btnObj->AddComponent<CountingButton>();
        btn->punchTrfArr = {node->transform()};
        btn->isContinuousBtn = continuous;
        loop.Step();  // the preparation finds the data in its first step
    }
    // The centre of btnObj. The press reaches the button in the next frame, so a test has to step
    // before it checks anything.
    void Down() { Input().Down(0, {960, 540}); }
    void Up() { Input().Up(0); }
};

TEST_F(ButtonFixture, PreparationTakesTheButtonAndTurnsItsOwnTintOff) {
    Make(false);
    ASSERT_TRUE(btn->IsPrepared());
    EXPECT_EQ(btn->btnClass.Get(), button);
    EXPECT_EQ(button->transition, engine::Button::Transition::None);
    // One tween of each kind for the single node in punchTrfArr.
    EXPECT_EQ(btn->scaleDownTwnArr.size(), 1u);
    EXPECT_EQ(btn->punchTwnArr.size(), 1u);
}

TEST_F(ButtonFixture, AButtonWithoutGraphicGetsOneThatCatchesTouches) {
    auto* bare = UiObject("Bare", {300, 300}, {100, 100});
    bare->AddComponent<engine::Button>();
    auto* b = bare->AddComponent<Brindle::UI::UI_BaseButton_Script>();
    loop.Step();
    // The script adds the graphic during its preparation. Without a raycast target the button
    // could not be hit by a touch.
    auto* g = bare->GetComponent<engine::Graphic>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->raycastTarget);
    EXPECT_FALSE(b->IsPrepared()) << "no scale nodes: no tweens";
}

TEST_F(ButtonFixture, HoldingShrinksTheNodesAndReleasingPunchesThemBack) {
    struct Row {
        engine::Vector3 start, base;
    };
    // A start scale of 2 is kept as the base, so holding gives 1.8. A start scale of 0 would leave
    // the node invisible, so the base becomes 1 and holding gives 0.9.
    const Row rows[] = {{{2, 2, 1}, {2, 2, 1}}, {{0, 0, 1}, {1, 1, 1}}};
    Make(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start.x);
        // A fresh button on the same object: its tweens take the node's scale now.
        btnObj->world().Destroy(btn);
        // Lets the destruction take place before a new script is added to the same object.
        loop.Step();
        node->transform()->SetLocalScale(r.start);
        btn = btnObj->AddComponent<CountingButton>();
        btn->punchTrfArr = {node->transform()};
        loop.Step();
        clickTimes.clear();
        Down();
        // Longer than the 0.1 s of shrinking, so the node has settled at 90 % of its base.
        Run(0.2);
        EXPECT_NEAR(node->transform()->LocalScale().x, r.base.x * 0.9f, 1e-4) << "10 % smaller after 0.1 s";
        Up();
        loop.Step();
        Run(0.45);
        EXPECT_NEAR(node->transform()->LocalScale().x, r.base.x, 1e-3) << "back to the base after the punch";
        // The listener sits on the engine button, which outlives the replaced script, so one press
        // still gives exactly one click.
        EXPECT_EQ(clickTimes.size(), 1u);
        EXPECT_EQ(btn->pointClicks, 1);
    }
}

TEST_F(ButtonFixture, AHeldContinuousButtonRepeatsFasterDownToTheShortestInterval) {
    Make(true);
    double downAt = engine::Time::UnscaledTimePrecise();
    Down();
    Run(2.5);
    Up();
    loop.Step();
    // The gaps 0.25, 0.23 and so on to 0.03 are twelve repeats and add up to 1.68 s, or at most
    // 1.88 s with a frame lost on each. The hold of 2.5 s therefore reaches the shortest interval.
    ASSERT_GT(clickTimes.size(), 12u);
    // Expected gaps: 0.25 s, then 0.02 s shorter each time, never below 0.02 s.
    // A wait ends in the first frame that reaches it, so a gap may be up to a frame long.
    const double frame = 1.0 / 60;
    double expected = 0.25;
    double last = downAt + frame;  // the press reaches the button in the next frame
    // Leaves out the last entry, the click of the release, which does not follow the interval.
    for (size_t i = 0; i + 1 < clickTimes.size(); ++i) {
        double gap = clickTimes[i] - last;
        EXPECT_GE(gap, expected - 1e-6) << "repeat " << i;
        EXPECT_LE(gap, expected + frame + 1e-6) << "repeat " << i;
        last = clickTimes[i];
        // After 0.03 the subtraction would give 0.01, and the limit keeps it at 0.02.
        expected = std::max(0.02, expected - 0.02);
    }
    // Released: the last call is the click of the release, then nothing more.
    size_t n = clickTimes.size();
    Run(0.5);
    EXPECT_EQ(clickTimes.size(), n);
    // The handle is reset to the empty one, so nothing later takes the finished repeat for a
    // running one.
    EXPECT_EQ(btn->continuousBtnCor, engine::SequenceHandle{});
}

TEST_F(ButtonFixture, QuickPressesOfAContinuousButtonTellThatItCanBeHeld) {
    Make(true);
    // Four presses, each within 0.5 s of the others: a notice on the fourth.
    for (int i = 0; i < 4; ++i) {
        Down();
        // A step between press and release lets the button see them in separate frames.
        loop.Step();
        Up();
        Run(0.05);
    }
    EXPECT_EQ(btn->notices, 1);
    // The notice starts the count afresh, so another one needs a new series of quick presses.
    EXPECT_EQ(btn->stackBtnCnt, 0);
    // Presses far apart never add up.
    for (int i = 0; i < 5; ++i) {
        Down();
        loop.Step();
        Up();
        // More than the 0.5 s window, so the count has fallen back to 0 before the next press.
        Run(0.6);
    }
    EXPECT_EQ(btn->notices, 1);
    EXPECT_EQ(btn->stackBtnCnt, 0);
}

TEST_F(ButtonFixture, CancelReleasesTheHeldButton) {
    Make(true);
    Down();
    loop.Step();
    EXPECT_EQ(Brindle::UI::UI_BaseButton_Manager::currentBaseBtn.Get(), btn);
    // The first repeat comes after 0.25 s and the next not before 0.48 s, so exactly one click has
    // happened by now.
    Run(0.3);
    size_t n = clickTimes.size();
    EXPECT_EQ(n, 1u);
    // Ends the hold without the click that a normal release adds, which is why the number of
    // clicks stays at n below.
    Brindle::UI::UI_BaseButton_Manager::OPointerCancle_Func();
    EXPECT_EQ(Brindle::UI::UI_BaseButton_Manager::currentBaseBtn.Get(), nullptr);
    Run(0.6);
    EXPECT_EQ(clickTimes.size(), n) << "no more repeats";
    EXPECT_NEAR(node->transform()->LocalScale().x, 1, 1e-4) << "sprung back";
    Brindle::UI::UI_BaseButton_Manager::OPointerCancle_Func();  // nothing held: nothing happens
}

TEST_F(ButtonFixture, CodeCanClickAndDriveTheAnimator) {
    Make(false);
    auto* animator = btnObj->AddComponent<engine::Animator>();
    btn->animator = animator;
    // The argument decides whether the button's listeners are called. The animator's trigger is
    // set even with false.
    btn->OnPointerClick_Func(false);
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_TRUE(animator->IsTriggerSet("Press"));
    btn->OnPointerClick_Func(true);
    EXPECT_EQ(clickTimes.size(), 1u);
    using S = Brindle::UI::UI_BaseButton_Script::BtnAnimatorState;
    const std::pair<S, const char*> rows[] = {{S::Normal, "Normal"}, {S::Pressed, "Pressed"}};
    for (auto [state, trigger] : rows) {
        btn->SetBtnAnimatorState_Func(state);
        EXPECT_TRUE(animator->IsTriggerSet(trigger)) << trigger;
    }
}

TEST_F(ButtonFixture, ThePreparationWaitsForTheFrameworkData) {
    // With no data instance the preparation has to keep waiting instead of failing or giving up.
    Brindle::FrameWork::DataBase_Manager::instance = nullptr;
    btnObj->AddComponent<engine::Image>();
    btnObj->AddComponent<engine::Button>();
    auto* b = btnObj->AddComponent<Brindle::UI::UI_BaseButton_Script>();
    b->punchTrfArr = {node->transform()};
    Run(0.5);
    EXPECT_FALSE(b->IsPrepared());
    // One step is enough once the data is there, which shows that the waiting preparation looks
    // again in each frame.
    Brindle::FrameWork::DataBase_Manager::instance = db.get();
    loop.Step();
    EXPECT_TRUE(b->IsPrepared());
}

}  // namespace
}  // namespace ui_test
