/*
 * Feeds hand-built SDL events to the input system and checks the touches that result. Mouse pixels
 * and finger fractions are both converted from the window, with its origin at the top left, to a
 * 1920 x 1080 canvas with its origin at the bottom left. HandleSdlEvent only takes an event in;
 * the touch state changes in the next loop.Step(), so the tests step before they read it. Events
 * that are not pointer input go to registered listeners, and the last test has the loop fetch
 * events from SDL's own queue.
 */
#include "tests/platform/input/InputFixture.h"

namespace input_test {
namespace {

// Builds a left button event in window pixels. The which argument names the source device, and
// SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Takes x and y as fractions of the window, from 0 to 1, as SDL reports fingers. The touch device
// is the same for all, so only id tells fingers apart.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct LetterboxCase {
    const char* name;
    int width, height;
    Vector2 window;  // window pixel, origin top-left
    Vector2 canvas;  // canvas pixel, origin bottom-left
};

class Letterbox : public InputFixture, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(Letterbox, WindowPointsMapToCanvasPixels) {
    const LetterboxCase& c = GetParam();
    // Comes before the events, since the scale and bars that map them follow from the window size.
    Viewport::SetWindowSize(c.width, c.height);
    // Sends the same window point twice, as mouse pixels and as a finger fraction, for example 500
    // and 500 / 1000 = 0.5. Both must land on the same canvas pixel.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.window.x), static_cast<int>(c.window.y)));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, c.window.x / static_cast<float>(c.width),
                                c.window.y / static_cast<float>(c.height)));
    loop.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    Touch mouse = Input::GetTouch(0), finger = Input::GetTouch(1);
    EXPECT_EQ(mouse.fingerId, InputSystem::kMouseFinger);
    // SDL's id 77 is replaced by the lowest free small id, and the mouse does not use one up.
    EXPECT_EQ(finger.fingerId, 0);
    EXPECT_NEAR(mouse.position.x, c.canvas.x, 0.01);
    EXPECT_NEAR(mouse.position.y, c.canvas.y, 0.01);
    EXPECT_NEAR(finger.position.x, c.canvas.x, 0.01);
    EXPECT_NEAR(finger.position.y, c.canvas.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    ::testing::Values(LetterboxCase{"SameSizeTopLeft", 1920, 1080, {0, 0}, {0, 1080}},
                      LetterboxCase{"SameSizeCentre", 1920, 1080, {960, 540}, {960, 540}},
                      // 1000 x 1000: the canvas is 1000 x 562.5, bars of 218.75 above and below.
                      LetterboxCase{"SquareCentre", 1000, 1000, {500, 500}, {960, 540}},
                      LetterboxCase{"SquareLeftEdge", 1000, 1000, {0, 500}, {0, 540}},
                      LetterboxCase{"SquareInTheTopBar", 1000, 1000, {500, 100}, {960, 1080 + 118.75f * 1.92f}},
                      // 2400 x 1080: scale 1, bars of 240 left and right.
                      LetterboxCase{"WideCanvasLeftEdge", 2400, 1080, {240, 1080}, {0, 0}},
                      LetterboxCase{"WideInTheLeftBar", 2400, 1080, {120, 540}, {-120, 540}},
                      // Half size: everything doubles.
                      LetterboxCase{"HalfSize", 960, 540, {480, 135}, {960, 810}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, MouseIsOneTouchAndItsCopiesOfFingersAreDropped) {
    // The finger's own events already make a touch, so accepting this copy would count one finger
    // twice.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    loop.Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "SDL's mouse copy of a finger";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 50;
    input.HandleSdlEvent(motion);
    loop.Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "hovering is no touch";

    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    loop.Step();
    motion.motion.x = 110;
    motion.motion.y = 100;
    input.HandleSdlEvent(motion);
    loop.Step();
    EXPECT_EQ(Frame(), "-1:Moved");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 0}));
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 120, 100));
    loop.Step();
    EXPECT_EQ(Frame(), "-1:Ended");
    // The release moves the touch to its own position, 120. The y axis is flipped: 1080 - 100 =
    // 980.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 980}));
}

// 9001 gets id 0 and 42 gets id 1. When 9001 lifts, id 0 is free again, and the new finger 7 takes
// it one frame after the old touch ended. Touches are listed by age rather than by id, so 1 then
// comes before 0.
TEST_F(InputFixture, SdlFingersGetSmallIdsThatComeBackWhenFree) {
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 9001, 0.1f, 0.1f));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.2f));
    loop.Step();
    EXPECT_EQ(Frame(), "0:Began 1:Began");
    input.HandleSdlEvent(Finger(SDL_FINGERUP, 9001, 0.1f, 0.1f));
    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 42, 0.25f, 0.2f));
    loop.Step();
    EXPECT_EQ(Frame(), "0:Ended 1:Moved");
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    loop.Step();
    EXPECT_EQ(Frame(), "1:Stationary 0:Began");
    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f));  // never went down
    loop.Step();
    EXPECT_EQ(Frame(), "1:Stationary 0:Stationary");
}

TEST_F(InputFixture, OtherEventsGoToListenersAndFocusLossCancelsTouches) {
    std::vector<Uint32> heard;
    int token = input.AddEventListener([&](const SDL_Event& e) { heard.push_back(e.type); });
    // Throws on every event it hears. The fault must be logged and must not leave HandleSdlEvent,
    // and the quit event after it still has to reach the first listener.
    int faulty = input.AddEventListener([](const SDL_Event&) { throw std::runtime_error("listener fault"); });
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Lets both touches begin, so that the focus loss has something to cancel in the next frame.
    loop.Step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    LogCapture capture;
    // Silences the expected fault message; the capture still records it.
    Log::SetQuiet(true);
    input.HandleSdlEvent(focus);
    input.HandleSdlEvent(quit);
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("listener fault"));
    loop.Step();
    EXPECT_EQ(Frame(), "0:Canceled -1:Canceled");
    EXPECT_EQ(heard, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_QUIT})) << "pointer events are not handed on";
    input.RemoveEventListener(token);
    input.RemoveEventListener(faulty);
    input.HandleSdlEvent(quit);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(InputFixture, PumpsSdlEventsWhenVideoIsUp) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    input.SetSdlPumping(true);
    bool quit = false;
    input.AddEventListener([&](const SDL_Event& e) { quit |= e.type == SDL_QUIT; });
    // Goes through SDL's queue instead of HandleSdlEvent, so the touch appears only if the step
    // itself fetches events.
    SDL_Event down = Finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f);
    SDL_PushEvent(&down);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    loop.Step();
    // Shut down before the checks, because a failing ASSERT returns at once and would leave video
    // running for later tests.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_TRUE(quit);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{480, 540}));
}

}  // namespace
}  // namespace input_test
