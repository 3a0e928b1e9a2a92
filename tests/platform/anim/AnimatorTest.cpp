/*
 * Runs an Animator on the ButtonStates controller and checks which state it is in, then checks the
 * errors of broken controllers. The fixture adds the Animator to the shared scene object. Its
 * tests set a trigger, step the loop and read the state's name and tag, because a trigger only
 * acts when a frame is stepped. The probe counts the events the clips fire. The last test needs no
 * scene: it hands JSON straight to the controller's parser.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Log.h"

using namespace engine;
using namespace animtest;

namespace {

struct AnimatorFixture : AnimFixture {
    Animator* animator = nullptr;
    void SetUp() override {
        // The controller is assigned after the component was added, so Rebind has to follow it.
        // The tests then expect "Normal" before any frame is stepped.
        animator = obj->AddComponent<Animator>();
        animator->controller = AnimatorController::Load("clips/examples/ButtonStates");
        animator->Rebind();
    }
};

TEST_F(AnimatorFixture, TriggersMoveBetweenStatesAndTagsFollow) {
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_TRUE(animator->CurrentStateHasTag("Idle"));

    animator->SetTrigger("Pressed");
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Pressed");
    EXPECT_TRUE(animator->CurrentStateHasTag("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Pressed")) << "used by the transition";

    // "Press" leaves any state, plays its clip and returns to Normal at its end.
    animator->SetTrigger("Press");
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Press");
    EXPECT_EQ(animator->CurrentStateTag(), "Busy");
    EXPECT_FALSE(animator->CurrentStateHasTag("Idle"));
    // Twelve frames of 1/60 s make up the 0.2 s. The event at the clip's end fires in the twelfth,
    // while the state is still "Press". The next step takes the way back to "Normal" and must not
    // fire the event again.
    loop.StepFrames(12);  // 0.2 s clip
    EXPECT_EQ(probe->Count("PressDone"), 1);
    EXPECT_EQ(animator->CurrentStateName(), "Press");
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_EQ(probe->Count("PressDone"), 1);
}

TEST_F(AnimatorFixture, UnusedTriggerWaitsUntilATransitionTakesIt) {
    // "Normal" only leaves Pressed: set in Normal, it waits.
    Log::SetQuiet(true);
    animator->SetTrigger("Normal");
    loop.StepFrames(5);
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_TRUE(animator->IsTriggerSet("Normal"));
    animator->SetTrigger("Pressed");
    // One step takes one transition: this one goes to "Pressed", and the trigger left from before
    // is used in the next.
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Pressed");
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Normal") << "the waiting trigger took the next transition";
    animator->SetTrigger("Pressed");
    animator->ResetTrigger("Pressed");
    loop.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    Log::SetQuiet(false);
}

TEST_F(AnimatorFixture, EnablingStartsOverInTheDefaultState) {
    animator->SetTrigger("Pressed");
    loop.Step();
    animator->SetTrigger("Press");
    // "Press" was set but no frame was stepped, so it is still waiting here. Going inactive and
    // active again has to drop it along with the "Pressed" state.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_FALSE(animator->IsTriggerSet("Press"));
    animator->SetEnabled(false);
    animator->SetTrigger("Press");
    loop.StepFrames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Normal") << "a disabled animator does not move";
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAndReplayRestartsIt) {
    EXPECT_TRUE(animator->Play("Press"));
    loop.StepFrames(6);
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.5f, 0.01f);
    animator->Replay();
    EXPECT_EQ(animator->CurrentNormalizedTime(), 0.0f);
    // Twelve frames play the 0.2 s clip from its start and the thirteenth makes the transition.
    // Without the restart, six would have been enough to reach the clip's end.
    loop.StepFrames(13);
    EXPECT_EQ(animator->CurrentStateName(), "Normal");

    Log::SetQuiet(true);
    // The capture still receives lines while the log is quiet.
    LogCapture capture;
    EXPECT_FALSE(animator->Play("Jump"));
    animator->SetTrigger("Dance");
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("no state named 'Jump'"));
    EXPECT_TRUE(capture.Contains("no transition uses the trigger 'Dance'"));
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_EQ(animator->CurrentStateName(3), "");
}

TEST(AnimatorControllerFile, ErrorsNameTheFileAndTheField) {
    struct Bad {
        const char* json;
        const char* message;
    };
    // Places in the messages count from 0, so the second state is states[1]. The last message
    // stops after the field, leaving the loader's own words open.
    const Bad cases[] = {
        {R"({"layers": []})", "layers: expected a non-empty array"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "layers[0].states[1].name: a second state named 'A'"},
        {R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
         "layers[0].defaultState: no state named 'B'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "trigger": "t"}]}]})",
         "layers[0].transitions[0].to: no state named 'Z'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]}]})",
         "layers[0].transitions[0]: needs a trigger"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "clips/examples/None"}]}]})", "layers[0].states[0].clip: "},
    };
    for (const Bad& c : cases) {
        try {
            AnimatorController::FromJson(Json::parse(c.json), "animators/Broken.json");
            // ADD_FAILURE records the failure and goes on, so one accepted case does not hide the
            // others.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("animator controller 'animators/Broken.json'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
        }
    }
}

}  // namespace
