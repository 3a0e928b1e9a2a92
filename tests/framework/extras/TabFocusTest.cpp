/*
 * Checks three pieces of UI selection: a holder of one selected item, a tab manager that switches
 * panels by button, and a focus frame laid over a target. The holder tells the old item it is off
 * before it tells the new one it is on. The manager links itself to its panels and buttons in
 * Init_Func, after which a button press reaches it. The focus frame takes one press after its
 * intro clip, reports it and closes. The test classes record calls in a log or a flag, and the
 * tests compare that trace with the expected one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/extras/TabManager.h"
#include "framework/extras/UI_Focus_Manager.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"

namespace extras_test {
namespace {

namespace X = Brindle::FrameWork::Extras;

// Something selectable that writes what it is told.
struct Pick : X::IWhichOne {
    std::string name;
    std::vector<std::string>* log;
    Pick(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Selected_Func(bool repeat) override { log->push_back(name + (repeat ? ".again" : ".on")); }
    void SelectCancel_Func() override { log->push_back(name + ".off"); }
};

// Picking a and then b logs a.off before b.on. With cancelTwice, the second pick of a empties the
// holder, yet a hears a.again and not a.off, and change comes back true. Without it the repeat
// leaves a selected and change false.
TEST(WhichOne, TellsTheOldAndTheNewOne) {
    struct Case {
        std::vector<char> picks;  // 'a', 'b' or '-' (cancel)
        bool cancelTwice;
        std::vector<std::string> log;
        char left;  // what stays selected, '0' for none
        bool lastChange;
    };
    const Case cases[] = {
        {{'a', 'b'}, false, {"a.on", "a.off", "b.on"}, 'b', true}, {{'a', 'a'}, false, {"a.on", "a.again"}, 'a', false},
        {{'a', 'a'}, true, {"a.on", "a.again"}, '0', true},  // forgotten, not cancelled
        {{'a', '-'}, false, {"a.on", "a.off"}, '0', true},         {{'-', 'b'}, false, {"b.on"}, 'b', true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Pick a("a", &log), b("b", &log);
        X::WhichOne<Pick> which;
        bool change = false;
        for (char p : c.picks) {
            if (p == '-') {
                which.SelectCancel_Func();
                // SelectCancel_Func takes no change argument, so the test sets the flag itself to
                // match the table.
                change = true;
            } else {
                which.Selected_Func(p == 'a' ? &a : &b, c.cancelTwice, change);
            }
        }
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(which.GetWhichOne_Func(), c.left == 'a' ? &a : c.left == 'b' ? &b : nullptr);
        EXPECT_EQ(change, c.lastChange);
    }
    std::vector<std::string> log;
    Pick a("a", &log);
    X::WhichOne<Pick> which;
    which.SetWhichOne_Func(&a);
    EXPECT_TRUE(which.Compare_Func(&a));
    which.ClearWhichOne_Func();
    EXPECT_FALSE(which.HasWhichOne_Func());
    EXPECT_TRUE(log.empty()) << "setting and clearing tell nobody";
}

enum class Tab { A = 1, B = 2, C = 3 };

class TestTab : public X::UI_Tab_Script<Tab> {
    BRINDLE_COMPONENT(TestTab, X::UI_Tab_Script<Tab>)
public:
    Tab type = Tab::A;
    int inits = 0;
    Tab GetTabType() const override { return type; }
    void Init_Func(int layer) override {
        ++inits;
        X::UI_Tab_Script<Tab>::Init_Func(layer);
    }
};

// Both overrides record a flag and do not call the base, so Open can compare how the button looks
// with the state of its panel.
class TestTabBtn : public X::UI_TabBtn_Script<Tab> {
    BRINDLE_COMPONENT(TestTabBtn, X::UI_TabBtn_Script<Tab>)
public:
    bool selected = false;
    void Activate_Func() override { selected = true; }
    void Deactivate_Func(bool) override { selected = false; }
};

struct TabFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    // Declared after world, so it is destroyed first, while its panels and buttons still exist.
    X::TabManager<Tab> tabs;
    std::vector<TestTab*> panels;
    std::vector<TestTabBtn*> btns;

    // Adds a container with a panel, a group object beneath it and a separate button. The button
    // gets no type here: the manager hands it one in Init_Func, so Add has to come before that
    // call.
    void Add(Tab t) {
        auto* o = world.CreateObject("Tab", nullptr, true);
        auto* panel = o->AddComponent<TestTab>();
        panel->type = t;
        panel->groupObj = world.CreateObject("Group", o->transform(), true);
        auto* btn = world.CreateObject("Btn", nullptr, true)->AddComponent<TestTabBtn>();
        X::TabContainer<Tab> c;
        c.tabClass = panel;
        c.tabBtnClass = btn;
        tabs.tabContainerClassArr.push_back(c);
        panels.push_back(panel);
        btns.push_back(btn);
    }
    // Which panels are open and which buttons look selected, as "AB" letters.
    std::string Open() const {
        std::string s;
        for (size_t i = 0; i < panels.size(); ++i) {
            // A question mark flags a group object that disagrees with its panel, an exclamation
            // mark a button that does. Plain letters therefore confirm panel, group and button
            // together. Letters follow the container index, not the tab type, so a second
            // container of type A would read as B.
            if (panels[i]->IsActivate() != panels[i]->GetGroupObj()->ActiveSelf()) s += "?";
            if (panels[i]->IsActivate() != btns[i]->selected) s += "!";
            if (panels[i]->IsActivate()) s += static_cast<char>('A' + i);
        }
        return s;
    }
};

TEST_F(TabFixture, ButtonsSwitchThePanelsOneAtATime) {
    Add(Tab::A);
    Add(Tab::B);
    Add(Tab::C);
    tabs.defaultType = Tab::A;
    tabs.Init_Func();
    EXPECT_EQ(panels[0]->inits, 3) << "layers 0, 1 and 2";
    EXPECT_EQ(btns[1]->GetTabType(), Tab::B);
    EXPECT_EQ(Open(), "");
    struct Step {
        int press;  // button index, -1: Activate_Func, -2: Deactivate_Func
        const char* open;
    };
    // Pressing the open tab again keeps it open, and after Deactivate_Func a press on C opens it
    // without a new Activate_Func.
    const Step steps[] = {{-1, "A"}, {1, "B"}, {1, "B"}, {2, "C"}, {0, "A"}, {-2, ""}, {2, "C"}};
    for (const Step& s : steps) {
        if (s.press == -1) {
            tabs.Activate_Func();
        } else if (s.press == -2) {
            tabs.Deactivate_Func(false);
        } else {
            btns[s.press]->CallBtn_Func();
        }
        EXPECT_EQ(Open(), s.open) << "after " << s.press;
    }
}

// Container 1 repeats type A, container 2 is empty and the default C has no panel, so Init_Func
// and Activate_Func each log a problem and no panel opens. Button 1 carries type A, and the lookup
// by type stops at container 0.
TEST_F(TabFixture, ADuplicateTypeAndAMissingTabAreHarmless) {
    Add(Tab::A);
    Add(Tab::A);                              // initialized, never selectable
    tabs.tabContainerClassArr.push_back({});  // no panel at all
    tabs.defaultType = Tab::C;
    engine::LogCapture log;
    tabs.Init_Func();
    EXPECT_EQ(panels[1]->inits, 3);
    EXPECT_TRUE(log.Contains("tab 2 has no panel"));
    tabs.Activate_Func();
    EXPECT_EQ(Open(), "");
    EXPECT_TRUE(log.Contains("the default tab asks for a tab that no panel has (3)"));
    btns[1]->CallBtn_Func();
    EXPECT_EQ(Open(), "A") << "the first container of the type opens";
    // This button was never put into a container, so it has no manager to pass the press to.
    TestTabBtn* loose = world.CreateObject("Loose", nullptr, true)->AddComponent<TestTabBtn>();
    loose->CallBtn_Func();
    EXPECT_TRUE(log.Contains("'Loose': pressed while no tab manager holds it"));
}

// The manager goes before its panels and buttons (its owner destroyed first):
// they see no manager any more and a press says so; a copy made before selects
// among its own containers and takes the buttons over when it initializes.
TEST_F(TabFixture, AManagerGoneFirstOrCopiedLeavesNoHandleToFreedMemory) {
    Add(Tab::A);
    Add(Tab::B);
    tabs.defaultType = Tab::A;
    // Copied before any Init_Func, so it is owned that links itself to the panels and buttons;
    // tabs stays uninitialized in this test.
    auto owned = std::make_unique<X::TabManager<Tab>>(tabs);
    owned->Init_Func();
    owned->Activate_Func();
    X::TabManager<Tab> copy = *owned;
    ASSERT_EQ(Open(), "A");
    EXPECT_EQ(btns[1]->GetTabManager(), owned.get());
    EXPECT_EQ(panels[1]->GetTabManager(), owned.get());

    owned.reset();
    EXPECT_EQ(btns[1]->GetTabManager(), nullptr);
    EXPECT_EQ(panels[1]->GetTabManager(), nullptr);
    engine::LogCapture log;
    btns[1]->CallBtn_Func();
    EXPECT_EQ(Open(), "A");
    EXPECT_TRUE(log.Contains("'Btn': pressed while no tab manager holds it")) << log.Text();

    // The copied selection has to point into the copy's own array. A pointer taken over unchanged
    // would lead into the array freed with owned.
    ASSERT_EQ(copy.GetSelected_Func(), &copy.tabContainerClassArr[0]);
    EXPECT_EQ(copy.GetContainer_Func(Tab::B), &copy.tabContainerClassArr[1]);
    copy.Deactivate_Func(false);
    EXPECT_EQ(Open(), "");
    // Until this call the buttons have no manager. Initializing links them to copy, so the next
    // press reaches it.
    copy.Init_Func();
    btns[1]->CallBtn_Func();
    EXPECT_EQ(Open(), "B");
}

// A selected scene component that is destroyed is no selection any more: the
// next selection tells nobody gone.
class PickComponent : public engine::Component, public X::IWhichOne {
    BRINDLE_COMPONENT(PickComponent, engine::Component)
public:
    // Null until the test sets it, which has to happen before the first selection, since both
    // methods write through it.
    std::vector<std::string>* log = nullptr;
    void Selected_Func(bool repeat) override { log->push_back(gameObject()->name + (repeat ? ".again" : ".on")); }
    void SelectCancel_Func() override { log->push_back(gameObject()->name + ".off"); }
};

TEST(WhichOne, ADestroyedSelectionReadsAsNone) {
    engine::World world;
    engine::FrameLoop loop{world};
    std::vector<std::string> log;
    auto make = [&](const char* name) {
        auto* p = world.CreateObject(name)->AddComponent<PickComponent>();
        p->log = &log;
        return p;
    };
    PickComponent* a = make("a");
    PickComponent* b = make("b");
    X::WhichOne<X::IWhichOne> which;
    which.Selected_Func(a, false);
    world.Destroy(a->gameObject());
    // The frame completes the destruction, after which the holder reads as empty. Selecting b then
    // logs b.on with no a.off before it; such a call would go to a destroyed component.
    loop.Step();
    EXPECT_FALSE(which.HasWhichOne_Func());
    which.Selected_Func(b, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.on", "b.on"}));
    EXPECT_TRUE(which.Compare_Func(b));
}

class TestFocus : public X::UI_Focus_Manager {
    BRINDLE_COMPONENT(TestFocus, X::UI_Focus_Manager)
};

struct FocusFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    TestFocus* focus = nullptr;
    X::PropertyAdapter_UI_Focus_Script* adapter = nullptr;
    engine::SceneObject* target = nullptr;
    engine::Animation* anim = nullptr;

    // Puts the target and the focus layer under one canvas. The target's centre is the canvas
    // centre plus its anchored position: 960 - 460 = 500 and 540 + 200 = 740. The adapter receives
    // its group, frame, image and clip before Init_Func. With playAutomatically off, the 0.3 s
    // intro waits for the focus to be activated.
    FocusFixture() {
        auto* canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        target = world.CreateObject("Target", canvas->transform(), true);
        target->rectTransform()->SetSizeDelta({100, 40});
        target->rectTransform()->SetAnchoredPosition({-460, 200});  // centre (500, 740)
        auto* root = world.CreateObject("Focus", canvas->transform(), true);
        focus = root->AddComponent<TestFocus>();
        adapter = root->AddComponent<X::PropertyAdapter_UI_Focus_Script>();
        focus->SetPropertyAdapter(adapter);
        auto* group = world.CreateObject("Layer", root->transform(), true);
        group->rectTransform()->Stretch();
        adapter->groupObj = group;
        auto* frame = world.CreateObject("Frame", group->transform(), true);
        adapter->focusRtrf = frame->rectTransform();
        adapter->imgArr = {frame->AddComponent<engine::Image>()};
        anim = frame->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        anim->clip = std::make_shared<engine::AnimationClip>("intro", 0.3f);
        adapter->focusAnim = anim;
        focus->Init_Func();
    }
};

TEST_F(FocusFixture, TheFrameCoversTheTargetAndOnePressAfterTheIntroReportsOnce) {
    EXPECT_FALSE(focus->IsActivate());
    int heard = 0;
    std::vector<int> order;
    focus->Subscribe_Selected_Func([&] {
        ++heard;
        order.push_back(1);
    });
    focus->Subscribe_Selected_Func([&] { order.push_back(2); });
    // The second argument is added to the whole size, not to each side: 100 + 20 = 120 and 40 + 20
    // = 60, with the centre unchanged.
    focus->Activate_Func(target->transform(), {20, 20});
    EXPECT_TRUE(focus->IsActivate());
    const engine::Rect r = adapter->focusRtrf->WorldRect();
    EXPECT_NEAR(r.width, 120, 1e-3);
    EXPECT_NEAR(r.height, 60, 1e-3);
    EXPECT_NEAR(r.Center().x, 500, 1e-3);
    EXPECT_NEAR(r.Center().y, 740, 1e-3);
    EXPECT_EQ(adapter->focusRtrf->Parent(), adapter->groupObj->transform()) << "drawn on the focus layer";
    EXPECT_FLOAT_EQ(adapter->imgArr[0]->Alpha(), 0);
    EXPECT_TRUE(anim->IsPlaying());
    focus->CallBtn_Func();
    EXPECT_EQ(heard, 0) << "a press during the intro is ignored";
    // Half a second takes the loop past the 0.3 s intro, so the next press counts.
    loop.StepSeconds(0.5);
    focus->CallBtn_Func();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(order, (std::vector<int>{2, 1})) << "newest subscriber first";
    EXPECT_FALSE(focus->IsActivate());
    EXPECT_EQ(focus->GetSubscriberCount(), 0u) << "each activation needs new subscriptions";
    // The first accepted press dropped both subscribers, so this second round ends without raising
    // heard.
    focus->Activate_Func(target->transform(), {0, 0});
    loop.StepSeconds(0.5);
    focus->CallBtn_Func();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace extras_test
