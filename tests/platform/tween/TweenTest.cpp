/*
 * These tests drive tweens through a real World and FrameLoop and look at the target's values
 * after an exact number of frames, sixty to the second, so 0.5 s is 30 frames. A tween is made by
 * a Tweens shortcut, set up by chained calls and then advanced by stepping the loop; its handle is
 * used to control and query it. Calls are checked on both sides of the last frame, to show that a
 * tween neither ends early nor calls back twice. A parameterised suite runs shortcuts through one
 * common start, middle and end check. The last test acts on tweens by target through TweenSystem.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Members are built in the order they are declared, so world must stay first: the loop takes it,
// and the object and its transform come from it.
struct TweenFixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    SceneObject* obj = world.CreateObject("Target");
    Transform* tr = obj->transform();
    int completions = 0;

    // The time scale is set through a static call and would carry over into the next test.
    // Resetting it here also covers a test that stops early on a failed ASSERT.
    void TearDown() override { Time::SetTimeScale(1); }
    // The returned callback holds a pointer to the fixture, so it may only run while the fixture
    // is alive. Stepping the fixture's own loop inside a test body keeps to that.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

TEST_F(TweenFixture, HalfSecondTweenEndsOnFrameThirtyAndCallsBackOnce) {
    Tween t = Tweens::LocalMoveTo(tr, {100, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Count());
    // 15 of 30 frames with linear easing give 100 * 15 / 30 = 50.
    loop.StepFrames(15);
    EXPECT_NEAR(tr->LocalPosition().x, 50.0f, 0.01f);
    // This reaches frame 29, one short of the end, where the tween must still be playing and the
    // callback must not have run.
    loop.StepFrames(14);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(tr->LocalPosition().x, 100.0f);
    loop.Step();
    EXPECT_EQ(completions, 1);
    // The comparison is exact on purpose: the last frame has to land on the end value itself, not
    // on a sum of steps that is merely close.
    EXPECT_EQ(tr->LocalPosition(), (Vector3{100, 0, 0}));
    EXPECT_FALSE(t.IsActive());  // killed once finished
    loop.StepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TimeScaleZeroHoldsScaledTweensButNotRealTimeOnes) {
    SceneObject* other = world.CreateObject("Other");
    int realDone = 0;
    Tween scaled = Tweens::ScaleTo(tr, 2.0f, 0.5f).OnComplete(Count());
    // SetUpdate(true) is the only difference in set-up between the two tweens, so it alone
    // accounts for this one running on while the time scale is zero.
    Tweens::ScaleTo(other->transform(), 2.0f, 0.5f).SetUpdate(true).OnComplete([&] { ++realDone; });
    Time::SetTimeScale(0);
    // 600 frames are twenty times what a 0.5 s tween needs, so any leak of unscaled time into the
    // first tween would show.
    loop.StepFrames(600);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(other->transform()->LocalScale(), (Vector3{2, 2, 2}));
    Time::SetTimeScale(1);
    // The held tween made no progress while time stood still, so it needs its full 30 frames from
    // here.
    loop.StepFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    // The delay comes on top of the duration: 30 frames of waiting, then 30 of movement.
    Tween t = Tweens::LocalMoveTo(tr, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Count());
    loop.StepFrames(10);
    tr->SetLocalPosition({-10, 0, 0});  // moved during the delay: the tween starts from here
    // 20 frames use up the delay and 15 more are half the movement, so x is midway between -10 and
    // 10, which is 0. A start value read when the tween was made would give 5 instead.
    loop.StepFrames(20 + 15);
    EXPECT_NEAR(tr->LocalPosition().x, 0.0f, 0.01f);
    // This is frame 59 of 60 counted from the making of the tween, the last one without a
    // callback.
    loop.StepFrames(14);
    EXPECT_EQ(completions, 0);
    loop.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tr->LocalPosition().x, 10.0f);
}

TEST_F(TweenFixture, ReusableTweenRestartsRewindsAndPlaysBackwards) {
    tr->SetLocalScale({1, 1, 1});
    // SetAutoKill(false) is what lets the handle be played again after it completes; a finished
    // tween is otherwise killed. Pause() comes before any frame has run, so the tween waits at its
    // beginning.
    Tween t = Tweens::ScaleTo(tr, 3.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).Pause().OnComplete(Count());
    loop.StepFrames(10);
    EXPECT_EQ(tr->LocalScale(), Vector3::One()) << "made paused";
    EXPECT_FALSE(t.IsPlaying());

    t.Play();
    loop.StepFrames(30);
    EXPECT_EQ(tr->LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsActive()) << "kept after completion";
    EXPECT_FALSE(t.IsPlaying());

    // Played backwards it returns to the start value, pauses there, no callback.
    t.PlayBackwards();
    EXPECT_TRUE(t.IsPlaying());
    // Half of the way back from 3 to 1 is 3 - 2 * 15 / 30 = 2.
    loop.StepFrames(15);
    EXPECT_NEAR(tr->LocalScale().x, 2.0f, 0.01f);
    loop.StepFrames(15);
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completions, 1);

    // Restart: from the start value read at the first play, even after the target moved.
    tr->SetLocalScale({5, 5, 5});
    t.Restart();
    // Restart() writes the start value during the call itself, before any frame is stepped, so the
    // 5 set above is already gone here.
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    loop.StepFrames(15);
    EXPECT_NEAR(tr->LocalScale().x, 2.0f, 0.01f);

    // Rewind mid-way: back to the start value and paused.
    t.Rewind();
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    EXPECT_FALSE(t.IsPlaying());
    // 40 frames are more than the whole duration, so a tween that was not really paused would have
    // finished and raised the count.
    loop.StepFrames(40);
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    EXPECT_EQ(completions, 1);

    // The callback belongs to the tween and not to a single run: completing again after a restart
    // calls it again.
    t.Restart();
    loop.StepFrames(30);
    EXPECT_EQ(completions, 2);

    t.Kill();
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // ignored
    // A full duration is stepped after the ignored Restart(), so a tween that came back to life
    // would have time to complete and be counted.
    loop.StepFrames(30);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenFixture, BackwardsFromMidwayAndForwardAgain) {
    // 60 units in 60 frames make one unit per frame, so the position can be read as a frame count:
    // 30 forward, 10 back to 20, then 40 forward to 60.
    Tween t = Tweens::LocalMoveTo(tr, {60, 0, 0}, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Count());
    loop.StepFrames(30);
    t.PlayBackwards();
    loop.StepFrames(10);
    EXPECT_NEAR(tr->LocalPosition().x, 20.0f, 0.01f);
    t.PlayForward();
    // Exactly the 40 remaining frames are stepped. Turning round must continue from the current
    // position in time, not start the second over.
    loop.StepFrames(40);
    EXPECT_EQ(tr->LocalPosition().x, 60.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, CompleteAndKillWithComplete) {
    Tween a = Tweens::LocalMoveTo(tr, {7, 0, 0}, 1.0f).OnComplete(Count());
    // No frame is stepped here: Complete() sets the end value, runs the callback and lets
    // auto-kill end the tween, all before it returns.
    a.Complete();
    EXPECT_EQ(tr->LocalPosition().x, 7.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(a.IsActive());

    Tween b = Tweens::ScaleTo(tr, 4.0f, 1.0f).OnComplete(Count());
    // A plain Kill() leaves the target as it is and drops the callback. The 70 frames that follow
    // outlast the 60 of the tween, so neither can still arrive late.
    b.Kill();
    loop.StepFrames(70);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tr->LocalScale(), Vector3::One());

    Tween c = Tweens::ScaleTo(tr, 4.0f, 1.0f).OnComplete(Count());
    // With true, Kill() first completes the tween, so the end value is set and the callback runs.
    c.Kill(true);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tr->LocalScale(), (Vector3{4, 4, 4}));
}

TEST_F(TweenFixture, PunchEndsExactlyOnTheStartScale) {
    // The start scale differs on each axis and is not a round number, which makes the exact
    // comparison at the end a real test of returning to the stored start.
    tr->SetLocalScale({0.8f, 1.3f, 1});
    const Vector3 start = tr->LocalScale();
    Tween t = Tweens::PunchScale(tr, {1, 1, 1}, 0.5f, 10, 1).OnComplete(Count());
    float widest = 0;
    bool wentBelow = false;
    // 29 frames cover everything before the final one, so the extremes are collected while the
    // punch is still under way.
    for (int i = 0; i < 29; ++i) {
        loop.Step();
        float d = tr->LocalScale().x - start.x;
        widest = std::max(widest, std::fabs(d));
        wentBelow = wentBelow || d < -0.05f;
        // The swing may not exceed the punch size of 1 in either direction; the small margin
        // allows for float rounding. ASSERT stops at the first frame that breaks this.
        ASSERT_LE(std::fabs(d), 1.0f + 1e-4f);
    }
    EXPECT_GT(widest, 0.5f) << "the punch swings";
    EXPECT_TRUE(wentBelow) << "elasticity 1 swings below the start";
    EXPECT_EQ(completions, 0);
    loop.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tr->LocalScale(), start);
}

TEST_F(TweenFixture, PunchWithoutElasticityStaysAboveStartAndRewindsToStart) {
    // The last argument is the elasticity. At 0 the scale moves out and returns but does not cross
    // the start value of 1.
    Tween t = Tweens::PunchScale(tr, {0.2f, 0.2f, 0.2f}, 0.5f, 5, 0).SetAutoKill(false);
    // Stopping after 20 of 30 frames leaves the punch unfinished, so Rewind() is called on a tween
    // that is still under way.
    for (int i = 0; i < 20; ++i) {
        loop.Step();
        ASSERT_GE(tr->LocalScale().x, 1.0f);
    }
    t.Rewind();
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    t.Restart();
    loop.StepFrames(30);
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
}

TEST_F(TweenFixture, DestroyedTargetKillsTheTweenSilently) {
    Tween t = Tweens::ScaleTo(tr, 2.0f, 0.5f).OnComplete(Count());
    // The paused tween is never advanced and would not end by itself, so it shows that the death
    // of the target is noticed for idle tweens too.
    Tween paused = Tweens::LocalMoveTo(tr, {1, 1, 1}, 0.5f).SetAutoKill(false).Pause().OnComplete(Count());
    loop.StepFrames(10);
    world.Destroy(obj);
    // Destroy() takes effect at the end of a frame, so one step is needed before the handles can
    // be checked.
    loop.Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(paused.IsActive());
    // Calls on a handle whose tween is gone must do nothing. Complete() would otherwise run the
    // callback and raise the count.
    paused.Restart();
    paused.Complete();
    loop.StepFrames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenSystem::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenFixture, TweenTiedToAnObjectDiesWithIt) {
    float value = 0;
    SceneObject* owner = world.CreateObject("Owner");
    // FloatTo works through a getter and a setter and has no scene object of its own. SetTarget
    // supplies one whose destruction ends the tween.
    Tween t = Tweens::FloatTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                  .SetTarget(owner)
                  .OnComplete(Count());
    loop.StepFrames(10);
    EXPECT_GT(value, 0.0f);
    world.Destroy(owner);
    loop.Step();  // the object goes at the end of this frame
    // The value is read only after the step in which the owner goes, because the tween may still
    // move it during that frame.
    float reached = value;
    loop.StepFrames(60);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, CompletionCanChainTweensThatStartTheNextFrame) {
    // The orb pick-up: grow, then shrink, then done; each starts when the previous ends.
    std::vector<int> endFrames;
    Tweens::ScaleTo(tr, 2.5f, 0.2f).OnComplete([&] {
        endFrames.push_back(Time::FrameCount());
        Tweens::ScaleTo(tr, 0.0f, 0.1f).OnComplete([&] { endFrames.push_back(Time::FrameCount()); });
    });
    loop.StepFrames(40);
    // The ASSERT protects the indexing below, which needs both entries.
    ASSERT_EQ(endFrames.size(), 2u);
    // 0.2 s is 12 frames and 0.1 s is 6 more, giving 12 and 18. If the second tween already
    // advanced in the frame that created it, it would end on 17.
    EXPECT_EQ(endFrames[0], 12);
    EXPECT_EQ(endFrames[1], 18);
    EXPECT_EQ(tr->LocalScale(), Vector3::Zero());
}

TEST_F(TweenFixture, RepeatingFromTheCallbackKeepsCycling) {
    // A colour cycle: each completion starts the next tween.
    SceneObject* ui = world.CreateObject("Icon", nullptr, true);
    Image* img = ui->AddComponent<Image>();
    const Color colors[] = {Color::Red(), Color::Blue()};
    int id = 0;
    // The function refers to itself through a captured reference, so it has to be a named
    // std::function that stays alive as long as the frames are stepped.
    std::function<void()> next = [&] {
        id = (id + 1) % 2;
        Tweens::ColorTo(img, colors[id], 0.5f).OnComplete(next);
    };
    next();
    // Each tween counts from the frame after the one that made it: 30 frames apiece.
    loop.StepFrames(30 * 4);
    // The first call already moves id to 1. After four completions next has run five times, so id
    // is 5 % 2 = 1 and the blue tween has just been made, while the image still shows the red that
    // the fourth tween ended on.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(img->GetColor(), Color::Red());
    loop.StepFrames(30);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(img->GetColor(), Color::Blue());
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndOthersGoOn) {
    Log::SetQuiet(true);
    LogCapture capture;
    // Both tweens last 6 frames and so finish in the same one. The exception must not keep the
    // other tween's callback from running in that frame or later.
    Tweens::ScaleTo(tr, 2.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::LocalMoveTo(tr, {1, 0, 0}, 0.1f).OnComplete(Count());
    loop.StepFrames(10);
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, NullTargetLogsAndGivesAnEmptyHandle) {
    Log::SetQuiet(true);
    LogCapture capture;
    // ScaleTo fails on the null target, yet SetDelay and OnComplete are still chained onto its
    // result. An empty handle therefore has to accept the whole chain without effect.
    Tween t = Tweens::ScaleTo(static_cast<Transform*>(nullptr), 2.0f, 1.0f).SetDelay(1).OnComplete(Count());
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("Tweens::ScaleTo: no target"));
    EXPECT_FALSE(t.IsSet());
    EXPECT_FALSE(t.IsActive());
    t.Restart();
    t.Complete();
    EXPECT_EQ(completions, 0);
}

// Every shortcut reaches its end value exactly and lies half-way at mid-time.
struct ShortcutCase {
    // The name doubles as the test name suffix, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* name;
    // Gets the widget and returns the running tween. It may prepare the widget first, as the
    // AnchorPosYTo case does.
    std::function<Tween(SceneObject&)> start;
    // Returns the animated values as a flat list. Its length and order must match atStart and
    // atEnd, which are indexed alongside it.
    std::function<std::vector<float>(SceneObject&)> read;
    std::vector<float> atStart, atEnd;
};

// TweenFixture is already a gtest Test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Shortcuts : public TweenFixture, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, EndOnTheirValue) {
    const ShortcutCase& c = GetParam();
    SceneObject* parent = world.CreateObject("Canvas", nullptr, true);
    SceneObject* o = world.CreateObject("Widget", parent->transform(), true);
    o->AddComponent<Image>();
    SceneObject* cam = world.CreateObject("Camera");
    cam->AddComponent<Camera>();
    SceneObject* sprite = world.CreateObject("Sprite");
    sprite->AddComponent<SpriteRenderer>();
    SceneObject* label = world.CreateObject("Label", parent->transform(), true);
    // Three different colour channels let the text fade show that only alpha changes.
    label->AddComponent<Text>()->SetColor({0.2f, 0.4f, 0.6f, 1});
    o->transform()->SetParent(parent->transform(), false);
    // The camera, sprite and label are hung under the widget because a case's functions receive
    // only the widget and look the others up by name.
    cam->transform()->SetParent(o->transform(), false);
    sprite->transform()->SetParent(o->transform(), false);
    label->transform()->SetParent(o->transform(), false);

    // Linear easing makes the value at half time the plain average of start and end, which the
    // check below depends on.
    Tween t = c.start(*o).SetEase(Ease::Linear);
    // Read before any frame is stepped: making the tween must not move the value yet.
    ASSERT_EQ(c.read(*o), c.atStart) << c.name;
    ASSERT_TRUE(t.IsActive()) << c.name;
    // Each case uses a duration of 1 s, so 30 frames are the middle and 60 the end. A case with
    // another duration would fail here.
    loop.StepFrames(30);
    std::vector<float> mid = c.read(*o);
    for (size_t i = 0; i < mid.size(); ++i) {
        // For FillTo this expects (1 + 0.25) / 2 = 0.625.
        EXPECT_NEAR(mid[i], (c.atStart[i] + c.atEnd[i]) / 2, 1e-3f) << c.name << " [" << i << "]";
    }
    loop.StepFrames(30);
    EXPECT_EQ(c.read(*o), c.atEnd) << c.name;
    EXPECT_FALSE(t.IsActive());
}

Image* Img(SceneObject& o) { return o.GetComponent<Image>(); }
RectTransform* Rt(SceneObject& o) { return o.rectTransform(); }
// The result of Find is used directly, so the name must be one of the children set up in
// EndOnTheirValue.
SceneObject* Child(SceneObject& o, const char* name) { return o.transform()->Find(name)->gameObject(); }
// Fixes the order r, g, b, a that the expected lists of the colour cases follow.
std::vector<float> Rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

// Where a case sets nothing up, its start list holds the defaults of a newly made object, such as
// a size of 100 by 100 or an orthographic size of 540. The final lambda turns each case's name
// into the test name.
INSTANTIATE_TEST_SUITE_P(
    All, Shortcuts,
    ::testing::Values(
        ShortcutCase{"FadeTo_image",
                     [](SceneObject& o) { return Tweens::FadeTo(Img(o), 0.0f, 1); },
                     [](SceneObject& o) { return Rgba(Img(o)->GetColor()); },
                     {1, 1, 1, 1},
                     {1, 1, 1, 0}},
        ShortcutCase{"FadeTo_text_keeps_rgb",
                     [](SceneObject& o) { return Tweens::FadeTo(Child(o, "Label")->GetComponent<Text>(), 0.0f, 1); },
                     [](SceneObject& o) { return Rgba(Child(o, "Label")->GetComponent<Text>()->GetColor()); },
                     {0.2f, 0.4f, 0.6f, 1},
                     {0.2f, 0.4f, 0.6f, 0}},
        ShortcutCase{"ColorTo_image",
                     [](SceneObject& o) { return Tweens::ColorTo(Img(o), Color::Red(), 1); },
                     [](SceneObject& o) { return Rgba(Img(o)->GetColor()); },
                     {1, 1, 1, 1},
                     {1, 0, 0, 1}},
        ShortcutCase{
            "ColorTo_sprite",
            [](SceneObject& o) {
                return Tweens::ColorTo(Child(o, "Sprite")->GetComponent<SpriteRenderer>(), Color::Clear(), 1);
            },
            [](SceneObject& o) { return Rgba(Child(o, "Sprite")->GetComponent<SpriteRenderer>()->GetColor()); },
            {1, 1, 1, 1},
            {0, 0, 0, 0}},
        ShortcutCase{"FillTo",
                     [](SceneObject& o) { return Tweens::FillTo(Img(o), 0.25f, 1); },
                     [](SceneObject& o) { return std::vector<float>{Img(o)->FillAmount()}; },
                     {1},
                     {0.25f}},
        ShortcutCase{"SizeDeltaTo",
                     [](SceneObject& o) {
                         return Tweens::SizeDeltaTo(Rt(o), {300, 50}, 1);
                     },
                     [](SceneObject& o) {
                         return std::vector<float>{Rt(o)->SizeDelta().x, Rt(o)->SizeDelta().y};
                     },
                     {100, 100},
                     {300, 50}},
        ShortcutCase{"AnchorPosTo",
                     [](SceneObject& o) {
                         // One axis falls while the other rises, so swapped or shared axes could
                         // not pass.
                         return Tweens::AnchorPosTo(Rt(o), {-40, 80}, 1);
                     },
                     [](SceneObject& o) {
                         return std::vector<float>{Rt(o)->AnchoredPosition().x, Rt(o)->AnchoredPosition().y};
                     },
                     {0, 0},
                     {-40, 80}},
        ShortcutCase{"AnchorPosYTo_keeps_x",
                     [](SceneObject& o) {
                         // x gets a value other than zero before the tween is made, so a shortcut
                         // that also wrote x would be caught.
                         Rt(o)->SetAnchoredPosition({12, -300});
                         return Tweens::AnchorPosYTo(Rt(o), 0, 1);
                     },
                     [](SceneObject& o) {
                         return std::vector<float>{Rt(o)->AnchoredPosition().x, Rt(o)->AnchoredPosition().y};
                     },
                     {12, -300},
                     {12, 0}},
        ShortcutCase{
            "OrthoSizeTo",
            [](SceneObject& o) { return Tweens::OrthoSizeTo(Child(o, "Camera")->GetComponent<Camera>(), 640, 1); },
            [](SceneObject& o) {
                return std::vector<float>{Child(o, "Camera")->GetComponent<Camera>()->OrthographicSize()};
            },
            {540},
            {640}},
        ShortcutCase{"MoveTo_world",
                     [](SceneObject& o) {
                         return Tweens::MoveTo(Child(o, "Sprite")->transform(), {50, 60, 0}, 1);
                     },
                     [](SceneObject& o) {
                         // The world position is read, not the local one, since MoveTo is given
                         // its goal in world space.
                         Vector3 p = Child(o, "Sprite")->transform()->Position();
                         return std::vector<float>{p.x, p.y};
                     },
                     {0, 0},
                     {50, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(TweenFixture, TargetWideControlsReachOnlyThatTargetsTweens) {
    SceneObject* other = world.CreateObject("Other");
    TweenSystem& sys = TweenSystem::Of(world);
    // Auto-kill is off so that the tween is still there to be counted by Kill(tr) at the end of
    // the test.
    Tween mine = Tweens::ScaleTo(tr, 3.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Tween theirs = Tweens::ScaleTo(other->transform(), 3.0f, 1.0f).OnComplete(Count());
    loop.StepFrames(30);
    EXPECT_TRUE(sys.IsTweening(tr));

    // The cached punch helper rewinds whatever runs on the transform first.
    EXPECT_EQ(sys.Rewind(tr), 1);
    EXPECT_EQ(tr->LocalScale(), Vector3::One());
    // A rewound tween is paused and no longer counts as tweening, although it still exists.
    EXPECT_FALSE(sys.IsTweening(tr));
    EXPECT_TRUE(theirs.IsPlaying());

    EXPECT_EQ(sys.Complete(other->transform()), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->transform()->LocalScale(), (Vector3{3, 3, 3}));

    // The count of 1 shows that a paused tween is found as well, not only a playing one.
    EXPECT_EQ(sys.Kill(tr), 1);
    EXPECT_FALSE(mine.IsActive());
    // A null target matches no tween and must not be taken to mean all of them.
    EXPECT_EQ(sys.Kill(nullptr), 0);
}

}  // namespace
