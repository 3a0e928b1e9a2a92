/*
 * Tests how `Animation` advances clips and fires their events, by stepping a headless world frame
 * by frame. Most tests start a clip that moves x from 0 to 100 with an event at each end, step a
 * known number of frames, then read the object's position and the calls recorded by the probe on
 * the same object. They cover direction, speed, wrap modes, time scale and events that change the
 * playback while it runs. Frame counts assume the default step of 1/60 second, so 60 frames play
 * one second of clip at speed 1.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"

using namespace engine;
using namespace animtest;

namespace {

// Adds the component under test to the base fixture's object. Automatic play is off, so a clip
// runs only once a test starts it.
struct AnimationFixture : AnimFixture {
    Animation* anim = nullptr;
    void SetUp() override {
        anim = obj->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip(MoveClip(1.0f));
    }
    // Plays "Move" the way the game's clip player does: backwards from the end
    // when rewound, forward from the start otherwise.
    void PlayMove(bool backwards, float speed = 1) {
        // Speed and time are set on the state before `Play`, which keeps both. A backward pass has
        // to begin at the clip's length, as from time 0 it would have nothing left to play.
        AnimationState* s = anim->State("Move");
        ASSERT_NE(s, nullptr);
        s->SetSpeed(backwards ? -speed : speed);
        s->SetTime(backwards ? s->Length() : 0);
        ASSERT_TRUE(anim->Play("Move"));
    }
};

// One way of running the one-second clip. Speed times frame length times frame count must exceed 1
// so that the pass finishes: 75 frames of 1/60 at speed 1 cover 1.25 seconds.
struct PassCase {
    const char* name;
    bool backwards;
    float speed;
    double frameSeconds;
    int frames;
};

class EventOncePerPass : public AnimationFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EventOncePerPass, EndEventFiresOncePerPlay) {
    const PassCase& c = GetParam();
    // The second play checks that events are armed again for a new pass. The probe is not cleared
    // in between, so the expected counts equal the play number.
    for (int play = 1; play <= 2; ++play) {
        PlayMove(c.backwards, c.speed);
        for (int i = 0; i < c.frames; ++i) loop.Step(c.frameSeconds);
        EXPECT_EQ(probe->Count("End"), play) << c.name;
        EXPECT_EQ(probe->Count("Start"), play) << c.name;
        EXPECT_FALSE(anim->IsPlaying()) << c.name;
        // The pose of the frame the pass ended on stays.
        EXPECT_EQ(obj->transform()->LocalPosition().x, c.backwards ? 0.0f : 100.0f) << c.name;
    }
    // Forward the start event comes first; backward the end event does.
    ASSERT_GE(probe->calls.size(), 2u);
    EXPECT_EQ(probe->calls[0], c.backwards ? "End" : "Start") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Passes, EventOncePerPass,
                         ::testing::Values(PassCase{"forward_frames", false, 1, 1.0 / 60, 75},
                                           PassCase{"forward_jumping_past_the_end", false, 1, 0.3, 5},
                                           PassCase{"forward_one_long_frame_past_everything", false, 4, 0.3, 2},
                                           PassCase{"backward_frames", true, 1, 1.0 / 60, 75},
                                           PassCase{"backward_jumping_past_the_start", true, 1, 0.3, 5},
                                           PassCase{"backward_fast", true, 3, 1.0 / 60, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationFixture, EndEventComesInTheFrameTheEndIsReached) {
    PlayMove(false);
    // 59 frames reach about 0.983 seconds, just short of the end; the 60th fires the event and
    // stops the clip in the same frame.
    loop.StepFrames(59);
    EXPECT_EQ(probe->Count("End"), 0);
    EXPECT_TRUE(anim->IsPlaying());
    loop.Step();
    EXPECT_EQ(probe->Count("End"), 1);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, SpeedZeroAtTimeZeroParksOnTheFirstFrame) {
    // A position off the clip's path: reading 0 afterwards proves that the parked clip still
    // writes its pose.
    obj->transform()->SetLocalPosition({55, 0, 0});
    AnimationState* s = anim->State("Move");
    s->SetSpeed(0);
    s->SetTime(0);
    anim->Play("Move");
    loop.Step();
    EXPECT_EQ(obj->transform()->LocalPosition().x, 0.0f);
    loop.StepFrames(120);
    EXPECT_EQ(obj->transform()->LocalPosition().x, 0.0f);
    EXPECT_TRUE(anim->IsPlaying()) << "a parked clip counts as playing";
    EXPECT_TRUE(probe->calls.empty()) << "no events while the time stands still";

    // Then played forward from the start as usual.
    PlayMove(false);
    // One frame more than the clip needs. A single Start shows that parking at time 0 neither
    // fired that event nor used it up.
    loop.StepFrames(61);
    EXPECT_EQ(probe->Count("Start"), 1);
    EXPECT_EQ(probe->Count("End"), 1);
}

TEST_F(AnimationFixture, ParkedOnTheLastFrameFiresNothing) {
    // Starts at time 1.0, the clip's end, with speed 0. The event placed there stays silent
    // because time does not move across it.
    anim->Play("Move", 1.0f, 0);
    loop.StepFrames(10);
    EXPECT_EQ(obj->transform()->LocalPosition().x, 100.0f);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(AnimationFixture, LoopFiresEachPassAlsoSeveralInOneFrame) {
    auto clip = MoveClip(0.25f, WrapMode::Loop);
    anim->AddClip(clip, "Loop");
    anim->Play("Loop");
    // One second over a 0.25 second clip. Ends fall at 0.25, 0.5, 0.75 and 1.0; starts fall at 0
    // and at those same four moments.
    loop.StepFrames(60);  // four loops
    EXPECT_EQ(probe->Count("End"), 4);
    EXPECT_EQ(probe->Count("Start"), 5);  // the fifth pass has begun
    EXPECT_TRUE(anim->IsPlaying());
    probe->calls.clear();
    anim->State("Loop")->SetSpeed(2);
    // At speed 2 this frame covers 0.6 seconds of clip, or 2.4 passes from the start of one, so
    // the end is crossed twice.
    loop.Step(0.3);  // one frame over more than two whole loops
    EXPECT_EQ(probe->Count("End"), 2);
}

TEST_F(AnimationFixture, PingPongFiresTheTurnOnce) {
    anim->AddClip(MoveClip(0.5f, WrapMode::PingPong), "Ping");
    anim->Play("Ping");
    // Half a second brings the clip to its turn. Fifteen frames later it is halfway back, at x =
    // 50, and after another fifteen it is at the start again, which fires Start a second time.
    loop.StepFrames(30);
    EXPECT_EQ(probe->Count("End"), 1);
    loop.StepFrames(15);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 50.0f, 0.5f);
    loop.StepFrames(15);
    EXPECT_EQ(probe->Count("End"), 1);
    EXPECT_EQ(probe->Count("Start"), 2);
}

TEST_F(AnimationFixture, ClampForeverHoldsTheLastFrameAndFiresOnce) {
    anim->AddClip(MoveClip(0.5f, WrapMode::ClampForever), "Clamp");
    anim->Play("Clamp");
    // Two seconds, four times the clip's length. Unlike a clip that plays once, this one still
    // counts as playing after its end.
    loop.StepFrames(120);
    EXPECT_EQ(probe->Count("End"), 1);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(obj->transform()->LocalPosition().x, 100.0f);
}

TEST_F(AnimationFixture, TimeScaleZeroHoldsClipsUnlessRealTime) {
    PlayMove(false);
    // The time scale is global; the base fixture's `TearDown` sets it back to 1 so that later
    // tests do not start frozen.
    Time::SetTimeScale(0);
    loop.StepFrames(120);
    EXPECT_EQ(probe->Count("End"), 0);
    // Switched while the clip is under way: it carries on with unscaled time, and 61 frames are
    // enough for its full second.
    anim->unscaledTime = true;
    loop.StepFrames(61);
    EXPECT_EQ(probe->Count("End"), 1);
}

TEST_F(AnimationFixture, EventThatRestartsTheClipStartsANewPass) {
    int restarts = 0;
    probe->onCall = [&](const std::string& key) {
        // The key is tested first, so Start events do not use up a restart. The first two ends
        // each replay the clip from inside its own event, the third lets it stop, giving three
        // ends in about three seconds of the 200 frames. The pass that just ended must not stop
        // the one begun in its callback.
        if (key == "End" && restarts++ < 2) PlayMove(false);
    };
    PlayMove(false);
    loop.StepFrames(200);
    EXPECT_EQ(probe->Count("End"), 3);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, EventThatDeactivatesTheObjectStopsTheRest) {
    auto clip = std::make_shared<AnimationClip>("Two", 0.5f);
    clip->AddEvent({0.1f, "CallAni_Func", std::string("A")});
    clip->AddEvent({0.2f, "CallAni_Func", std::string("B")});
    anim->AddClip(clip);
    probe->onCall = [&](const std::string& key) {
        if (key == "A") obj->SetActive(false);
    };
    anim->Play("Two");
    // A single frame passes both event times, 0.1 and 0.2. B is already due when A switches the
    // object off, yet it must not be delivered.
    loop.Step(0.3);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"A"}));
}

TEST_F(AnimationFixture, PlayingAnotherClipStopsTheFirst) {
    // Added under its own name so that it stands beside the fixture's "Move" instead of sharing
    // that name.
    anim->AddClip(MoveClip(2.0f), "Slow");
    PlayMove(false);
    loop.StepFrames(10);
    anim->Play("Slow");
    EXPECT_FALSE(anim->IsPlaying("Move"));
    EXPECT_TRUE(anim->IsPlaying("Slow"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationFixture, UnknownClipAndMissingReceiverAreReported) {
    // Quiet mode is a global switch, so it is put back before the test ends. The capture still
    // receives messages while it is on.
    Log::SetQuiet(true);
    LogCapture capture;
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(capture.Contains("no clip named 'Nope'"));
    auto clip = std::make_shared<AnimationClip>("Ghost", 0.1f);
    // The event sits at the clip's end, 0.1 seconds, which ten frames pass. The report names the
    // operation, the clip and the object, enough to find the faulty event.
    clip->AddEvent({0.1f, "NoSuchOperation", {}});
    anim->AddClip(clip);
    anim->Play("Ghost");
    loop.StepFrames(10);
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("Animation event 'NoSuchOperation' of clip 'Ghost' on 'Animated'"));
}

TEST_F(AnimationFixture, CurvesReachChildrenByPathAndDrivePropertiesInOrder) {
    SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    SceneObject* root = world.CreateObject("Panel", canvas->transform(), true);
    SceneObject* icon = world.CreateObject("Icon", root->transform(), true);
    auto* img = icon->AddComponent<Image>();
    // The child starts inactive, so the curves have to find it by path and switch it on while it
    // is off.
    icon->SetActive(false);
    auto* a = root->AddComponent<Animation>();
    auto* events = root->AddComponent<EventProbe>();
    a->playAutomatically = false;
    a->AddClip(AnimationClip::Load("clips/examples/PopIn"));
    a->Play("PopIn");
    // Writes the pose for time 0 at once, before any frame has run. The expected values here and
    // below come from the loaded clip, so editing that clip changes them.
    a->Sample();
    EXPECT_TRUE(icon->ActiveSelf()) << "the active curve switched the child on";
    EXPECT_EQ(img->GetColor().a, 0.0f);
    EXPECT_EQ(root->transform()->LocalScale(), Vector3::Zero());
    loop.StepFrames(18);  // 0.3 s: the smooth curve's peak
    EXPECT_NEAR(root->transform()->LocalScale().x, 1.2f, 1e-3f);
    EXPECT_EQ(img->GetColor().a, 1.0f);
    // Brings the total to 30 frames, half a second, where the clip ends at normal scale with its
    // one event fired.
    loop.StepFrames(12);
    EXPECT_EQ(root->transform()->LocalScale(), Vector3::One());
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(events->calls, (std::vector<std::string>{"ActivateDone"}));
}

TEST_F(AnimationFixture, PlaysItsDefaultClipWhenEnabled) {
    SceneObject* o = world.CreateObject("Auto");
    // Switched off before the components are added, so that enabling happens after `clip` is set
    // and finds something to play.
    o->SetActive(false);
    auto* a = o->AddComponent<Animation>();
    auto* p = o->AddComponent<EventProbe>();
    a->clip = MoveClip(0.5f);
    o->SetActive(true);
    EXPECT_TRUE(a->IsPlaying());
    loop.StepFrames(31);
    EXPECT_EQ(p->Count("End"), 1);
    // Enabling the object again replays the default clip from the start, which the second End
    // confirms.
    o->SetActive(false);
    o->SetActive(true);
    loop.StepFrames(31);
    EXPECT_EQ(p->Count("End"), 2);
}

}  // namespace
