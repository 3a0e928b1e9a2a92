/*
 * Checks how queued pointer actions turn into touches and a primary pointer as the loop steps.
 * Tests queue actions through input, step the loop, then read the result through Frame() and the
 * static Input queries, so a check before the step would see the previous frame. Frame() gives one
 * index:Phase entry per touch and an empty string when none is left.
 */
#include "tests/platform/input/InputFixture.h"

namespace input_test {
namespace {

TEST_F(InputFixture, TwoFingersKeepTheirIndexesUntilOneIsGone) {
    input.Down(0, {100, 100});
    loop.Step();
    input.Down(1, {500, 500});
    input.Move(0, {110, 100});
    loop.Step();
    EXPECT_EQ(Frame(), "0:Moved 1:Began");
    for (int i = 1; i <= 3; ++i) {
        // Queued in the other order: the indexes stay by age.
        input.Move(1, {500, 500 + 10.0f * i});
        input.Move(0, {110 + 10.0f * i, 100});
        loop.Step();
        ASSERT_EQ(Frame(), "0:Moved 1:Moved") << "frame " << i;
        EXPECT_EQ(Input::GetTouch(0).position, (Vector2{110 + 10.0f * i, 100}));
        // The delta covers one frame: finger 1 goes from 500 to 510, 520 and 530, so each pass
        // reads 10 and not the distance from the press.
        EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{0, 10}));
        EXPECT_EQ(Input::GetTouch(1).index, 1);
    }
    loop.Step();
    EXPECT_EQ(Frame(), "0:Stationary 1:Stationary");
    input.Up(0);
    loop.Step();
    EXPECT_EQ(Frame(), "0:Ended 1:Stationary");
    // Up(0) passes no position, so the touch ends at its last move: 110 + 10 * 3 = 140.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{140, 100})) << "lifts where it was";
    loop.Step();
    EXPECT_EQ(Frame(), "1:Stationary");
    // GetTouch takes a place in the current list, not a finger index. With finger 0 gone, finger 1
    // moves to place 0 while Frame() still shows its index as 1, and place 1 is out of range.
    EXPECT_EQ(Input::GetTouch(0).pressPosition, (Vector2{500, 500}));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

struct SameFrameCase {
    const char* name;
    std::vector<PointerAction> actions;  // all queued before one frame
    std::vector<std::string> frames;     // what the following frames show
};

class SameFrame : public InputFixture, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SameFrame, NothingIsLostAndEachPhaseGetsAFrame) {
    for (const PointerAction& a : GetParam().actions) input.Queue(a);
    for (size_t i = 0; i < GetParam().frames.size(); ++i) {
        loop.Step();
        EXPECT_EQ(Frame(), GetParam().frames[i]) << "frame " << i + 1;
    }
}

using K = PointerAction::Kind;
// A release queued with its press is put off to the next frame, so two taps need four frames. A
// move between the two gets no Moved frame of its own. The delay holds for one finger: finger 1
// begins in frame 1 although finger 0 still has a release waiting.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameFrame,
    ::testing::Values(
        SameFrameCase{"PressAndRelease", {{K::Down, 0, {1, 1}}, {K::Up, 0, {1, 1}}}, {"0:Began", "0:Ended", ""}},
        SameFrameCase{"PressMoveRelease",
                      {{K::Down, 0, {1, 1}}, {K::Move, 0, {5, 1}}, {K::Up, 0, {9, 1}}},
                      {"0:Began", "0:Ended", ""}},
        SameFrameCase{"TwoTaps",
                      {{K::Down, 0, {1, 1}}, {K::Up, 0, {1, 1}}, {K::Down, 0, {2, 2}}, {K::Up, 0, {2, 2}}},
                      {"0:Began", "0:Ended", "0:Began", "0:Ended", ""}},
        SameFrameCase{"OtherFingerNotHeldBack",
                      {{K::Down, 0, {1, 1}}, {K::Up, 0, {1, 1}}, {K::Down, 1, {2, 2}}},
                      {"0:Began 1:Began", "0:Ended 1:Stationary", "1:Stationary"}},
        SameFrameCase{"MoveOfAFingerNotDownIsIgnored", {{K::Move, 3, {1, 1}}, {K::Up, 3, {1, 1}}}, {""}},
        SameFrameCase{"Cancel", {{K::Down, 0, {1, 1}}, {K::Cancel, 0, {}, false}}, {"0:Began", "0:Canceled", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, PressReleasedInItsFrameEndsWhereItWasReleased) {
    input.Down(0, {1, 1});
    input.Queue({PointerAction::Kind::Up, 0, {9, 1}, true});
    loop.Step();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1, 1}));
    loop.Step();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{9, 1}));
    // The delta spans press to release: 9 - 1 = 8.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 0}));
}

TEST_F(InputFixture, PrimaryPointerIsTheFirstFingerDown) {
    // Finger 2 goes down before finger 0, so age decides who is primary, not the lower number.
    input.Down(2, {10, 10});
    loop.Step();
    input.Down(0, {20, 20});
    loop.Step();
    Input::Pointer p = Input::PrimaryPointer();
    EXPECT_TRUE(p.held);
    EXPECT_EQ(p.position, (Vector2{10, 10}));
    input.Up(2);
    loop.Step();
    EXPECT_TRUE(Input::PrimaryPointer().releasedThisFrame);
    loop.Step();
    // The other finger does not take over mid-press.
    p = Input::PrimaryPointer();
    EXPECT_FALSE(p.held || p.pressedThisFrame || p.releasedThisFrame);
    // The first step shows finger 0 as ended and the second leaves no touch, so finger 5 starts a
    // new press and can become primary.
    input.Up(0);
    loop.Step();
    loop.Step();
    input.Down(5, {30, 30});
    loop.Step();
    EXPECT_TRUE(Input::PrimaryPointer().pressedThisFrame);
}

}  // namespace
}  // namespace input_test
