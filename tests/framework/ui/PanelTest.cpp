/*
 * Checks how a UI_Script panel opens and closes: when its state flips, when its group shows or
 * hides, and how animation clips steer both. The clips made here carry events that call
 * CallAni_Func on the panel, so with a clip the change completes while frames run, and without one
 * it completes inside Activate_Func or Deactivate_Func. The animated tests step the frame loop to
 * points before and after the 0.3 s end. The last test covers a separate static helper that finds
 * or creates child rectangles.
 */
#include <gtest/gtest.h>

#include "framework/ui/UI_Script.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace ui_test {
namespace {

// A 0.3 s clip that grows (opening) or shrinks (closing) the group; its end
// finishes its own direction, its start the other one (played backwards).
engine::AnimationClipPtr PanelClip(const std::string& name) {
    bool closing = name == "Close";
    auto clip = std::make_shared<engine::AnimationClip>(name, 0.3f);
    engine::ClipCurve scale;
    scale.path = "Group";
    scale.property = engine::ClipProperty::Scale;
    float from = closing ? 1 : 0.5f, to = closing ? 0.5f : 1;
    // The curve is linear, so the opening clip stands at 0.5 + 0.5 * 0.15 / 0.3 = 0.75 halfway
    // through.
    scale.curve = engine::AnimationCurve({{0, {from, from, 1, 0}}, {0.3f, {to, to, 1, 0}}}, 3,
                                         engine::CurveInterpolation::Linear);
    clip->AddCurve(scale);
    // Played backwards, a clip reaches time 0 last, so this key is what ends a rewound run: "Open"
    // in reverse finishes with DeactivateDone. Played forwards, it names the state the panel is
    // already in, which CallAni_Func accepts without touching the group.
    clip->AddEvent({0, "CallAni_Func", std::string(closing ? "ActivateDone" : "DeactivateDone")});
    clip->AddEvent({0.3f, "CallAni_Func", std::string(closing ? "DeactivateDone" : "ActivateDone")});
    return clip;
}

struct PanelFixture : UiFixture {
    engine::SceneObject* panelObj = UiObject("Panel");
    engine::SceneObject* group = UiObject("Group", {}, {100, 100}, panelObj->transform());
    Brindle::UI::UI_Script* panel = panelObj->AddComponent<Brindle::UI::UI_Script>();

    // Init_Func comes last because it hides the group, so groupObj must be set by then. The player
    // and the clips are chosen separately, which lets a test have one without the other.
    void Prepare(bool withAnim, bool openClip, bool closeClip, bool rewind) {
        panel->groupObj = group;
        if (withAnim) {
            auto* anim = panelObj->AddComponent<engine::Animation>();
            anim->playAutomatically = false;
            panel->anim = anim;
        }
        if (openClip) panel->activateClip = PanelClip("Open");
        if (closeClip) panel->deactivateClip = PanelClip("Close");
        panel->isRewind = rewind;
        panel->Init_Func(0);
    }
};

TEST_F(PanelFixture, InitHidesTheGroupOnlyAtLayerZero) {
    Prepare(false, false, false, true);
    EXPECT_FALSE(group->ActiveSelf());
    group->SetActive(true);
    panel->Init_Func(1);
    panel->Init_Func(2);
    EXPECT_TRUE(group->ActiveSelf());
}

// Opening and closing: how long each takes and what the panel shows meanwhile.
TEST_F(PanelFixture, OpenAndCloseWithEveryClipSetUp) {
    struct Row {
        const char* what;
        bool anim, openClip, closeClip, rewind;
        bool opensAtOnce, closesAtOnce;
    };
    // A direction takes time only if there is a player and either its own clip or, with isRewind,
    // the other direction's clip to play in reverse. With just the open clip and no rewind,
    // opening lasts 0.3 s and closing ends at once.
    const Row rows[] = {
        {"no animation player", false, true, true, true, true, true},
        {"player without clips", true, false, false, true, true, true},
        {"both clips", true, true, true, true, false, false},
        {"open clip, rewound to close", true, true, false, true, false, false},
        {"close clip, rewound to open", true, false, true, true, false, false},
        {"open clip, no rewind", true, true, false, false, false, true},
        {"close clip, no rewind", true, false, true, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A world per row keeps one row's panel and clips from reaching the next; the fixture's
        // own panel is not used here.
        engine::World w;
        engine::FrameLoop l{w};
        auto* canvasObj = w.CreateObject("Canvas", nullptr, true);
        auto* p = w.CreateObject("Panel", canvasObj->transform(), true);
        auto* g = w.CreateObject("Group", p->transform(), true);
        auto* ui = p->AddComponent<Brindle::UI::UI_Script>();
        ui->groupObj = g;
        if (r.anim) {
            auto* anim = p->AddComponent<engine::Animation>();
            anim->playAutomatically = false;
            ui->anim = anim;
        }
        if (r.openClip) ui->activateClip = PanelClip("Open");
        if (r.closeClip) ui->deactivateClip = PanelClip("Close");
        ui->isRewind = r.rewind;
        ui->Init_Func(0);
        ASSERT_FALSE(g->ActiveSelf());

        ui->Activate_Func();
        EXPECT_TRUE(g->ActiveSelf()) << "the group shows as soon as the opening starts";
        EXPECT_EQ(ui->IsActivate(), r.opensAtOnce);
        l.StepSeconds(0.2);
        EXPECT_EQ(ui->IsActivate(), r.opensAtOnce) << "still opening at 0.2 s";
        l.StepSeconds(0.2);
        EXPECT_TRUE(ui->IsActivate());

        ui->Deactivate_Func();
        // A closing panel still counts as active until its clip ends, hence the negation:
        // closesAtOnce false expects true here.
        EXPECT_EQ(ui->IsActivate(), !r.closesAtOnce);
        EXPECT_EQ(g->ActiveSelf(), !r.closesAtOnce) << "the group hides only when the closing ends";
        l.StepSeconds(0.2);
        EXPECT_EQ(g->ActiveSelf(), !r.closesAtOnce);
        l.StepSeconds(0.2);
        EXPECT_FALSE(ui->IsActivate());
        EXPECT_FALSE(g->ActiveSelf());
    }
}

TEST_F(PanelFixture, TheOpenClipRewoundPlaysItsPoseBackwards) {
    Prepare(true, true, false, true);
    panel->Activate_Func();
    Run(0.4);
    EXPECT_NEAR(group->transform()->LocalScale().x, 1, 1e-4);
    panel->Deactivate_Func();
    // Half of the 0.3 s closing brings the scale from 1 to about 0.75; the wide bounds allow for
    // time advancing in whole frames.
    Run(0.15);
    float mid = group->transform()->LocalScale().x;
    EXPECT_GT(mid, 0.55f);
    EXPECT_LT(mid, 0.95f);
    EXPECT_TRUE(group->ActiveSelf());
}

// The keys are sent by hand, with no clip involved. The return value tells whether the key is
// known, not whether anything changed: a repeated ActivateDone still returns true, while "Open", a
// clip name, returns false.
TEST_F(PanelFixture, AnimationKeysAnswerAndOnlyChangeTheStateThatDiffers) {
    Prepare(false, false, false, true);
    EXPECT_TRUE(panel->CallAni_Func("ActivateDone"));
    EXPECT_TRUE(panel->IsActivate());
    EXPECT_FALSE(group->ActiveSelf()) << "finishing an opening does not show the group";
    EXPECT_TRUE(panel->CallAni_Func("ActivateDone"));
    EXPECT_TRUE(panel->IsActivate());
    EXPECT_FALSE(panel->CallAni_Func("Open"));
    EXPECT_TRUE(panel->IsActivate());
    group->SetActive(true);
    EXPECT_TRUE(panel->CallAni_Func("DeactivateDone"));
    EXPECT_FALSE(panel->IsActivate());
    EXPECT_FALSE(group->ActiveSelf());
    group->SetActive(true);
    EXPECT_TRUE(panel->CallAni_Func("DeactivateDone"));
    EXPECT_TRUE(group->ActiveSelf()) << "an inactive panel ignores a second close";
}

class AlwaysShownPanel : public Brindle::UI::UI_Script {
    BRINDLE_COMPONENT(AlwaysShownPanel, Brindle::UI::UI_Script)
public:
    bool IsAlwaysShow_Func() override { return true; }
};

TEST_F(PanelFixture, AnAlwaysShownPanelNeverHidesItsGroup) {
    auto* shown = UiObject("Shown")->AddComponent<AlwaysShownPanel>();
    auto* g = UiObject("G");
    g->SetActive(false);
    shown->groupObj = g;
    // Without an animation player both calls complete at once. The group is first hidden and stays
    // so, then shown and stays so: the override leaves its visibility alone in both directions
    // while the active state still changes.
    shown->Activate_Func();
    EXPECT_FALSE(g->ActiveSelf());
    EXPECT_TRUE(shown->IsActivate());
    g->SetActive(true);
    shown->Deactivate_Func();
    EXPECT_TRUE(g->ActiveSelf());
    EXPECT_FALSE(shown->IsActivate());
}

TEST_F(PanelFixture, ChildRectsAreFoundOrMadeAndStretched) {
    auto* parent = UiObject("Parent", {500, 500}, {400, 300});
    auto* existing = UiObject("Elem", {}, {10, 10}, parent->transform());
    UiObject("Other", {}, {10, 10}, parent->transform());
    existing->transform()->SetLocalScale({3, 3, 1});

    engine::RectTransform* found = Brindle::UI::UI_Script::SetChildRtrf_Func(parent->transform(), "Elem", false);
    EXPECT_EQ(found, existing->rectTransform());
    EXPECT_EQ(found->Size(), (engine::Vector2{400, 300}));
    EXPECT_EQ(found->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(found->GetSiblingIndex(), 0);

    engine::RectTransform* made = Brindle::UI::UI_Script::SetChildRtrf_Func(parent->transform(), "Made", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Made");
    EXPECT_EQ(made->Parent(), parent->transform());
    // A created child goes in front of the existing siblings, at index 0, rather than at the end.
    EXPECT_EQ(made->GetSiblingIndex(), 0);
    EXPECT_EQ(made->Size(), (engine::Vector2{400, 300}));

    // A plain child gets a rectangle in its place, keeping its children.
    engine::SceneObject* plain = world.CreateObject("Plain", parent->transform(), false);
    world.CreateObject("Kid", plain->transform(), true);
    // Plain was made without a rectangle, so its transform has to be exchanged; Kid is then looked
    // up through the returned one.
    engine::RectTransform* replaced = Brindle::UI::UI_Script::SetChildRtrf_Func(parent->transform(), "Plain", false);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Size(), (engine::Vector2{400, 300}));
    EXPECT_NE(replaced->Find("Kid"), nullptr);
    EXPECT_EQ(Brindle::UI::UI_Script::SetChildRtrf_Func(nullptr, "X", true), nullptr);
}

}  // namespace
}  // namespace ui_test
