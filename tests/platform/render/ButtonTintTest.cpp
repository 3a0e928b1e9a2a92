/*
 * Checks what the user sees and points at: a button's state is read back as the colour of its
 * image, and a resized window as the canvas rectangle, the bars beside it and the pointer mapping.
 * Both tests act first, run a frame, and only then look at the result.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace engine;
using namespace rendertest;

namespace {

TEST(ButtonTint, TheButtonsGraphicShowsPressedAndDisabledStates) {
    RenderFixture f;
    SceneObject* o = f.Rect("Btn", nullptr, {100, 100, 400, 200})->gameObject();
    o->AddComponent<Image>();
    Button* b = o->AddComponent<Button>();
    PointerEventData e;
    struct {
        const char* state;
        void (*apply)(Button&, PointerEventData&);
        Rgba want;
    } cases[] = {
        {"normal", [](Button&, PointerEventData&) {}, kWhite},
        {"pressed", [](Button& b, PointerEventData& e) { b.OnPointerDown(e); }, {199, 199, 199, 255}},
        {"released", [](Button& b, PointerEventData& e) { b.OnPointerUp(e); }, kWhite},
        // 0.78 grey at half alpha over blue.
        {"disabled", [](Button& b, PointerEventData&) { b.interactable = false; }, {99, 99, 227, 255}},
        {"no transition", [](Button& b, PointerEventData&) { b.transition = Button::Transition::None; }, kWhite},
    };
    // The cases share one button and build on each other, so their order matters. The last one is
    // still not interactable and turns white only because its transition is None.
    for (auto& c : cases) {
        c.apply(*b, e);
        f.Frame();
        EXPECT_TRUE(Close(f.At(300, 200), c.want, 3)) << c.state << ": " << f.At(300, 200);
    }
}

TEST(WindowTarget, AResizedWindowKeepsTheCanvasLetterboxedAndPointersFollow) {
    World world;
    FrameLoop loop(world);
    std::unique_ptr<RenderTarget> window;
    try {
        window = RenderTarget::CreateWindowed(800, 450);
    } catch (const RenderError& e) {
        // Where no window can be made the test is skipped, not failed.
        GTEST_SKIP() << e.what();
    }
    RenderSystem& render = RenderSystem::Of(world);
    render.SetTarget(window.get());
    world.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    loop.Step();
    EXPECT_EQ(Viewport::WindowWidth(), 800);
    EXPECT_EQ(window->CanvasRect(), (engine::Rect{0, 0, 800, 450}));
    SDL_SetWindowSize(window->Window(), 1000, 400);
    // The new size is read after a frame has run, not straight after the SDL call.
    loop.Step();
    EXPECT_EQ(Viewport::WindowWidth(), 1000);
    EXPECT_EQ(Viewport::WindowHeight(), 400);
    // Pillarboxed: 711 x 400 in the middle.
    engine::Rect r = window->CanvasRect();
    EXPECT_NEAR(r.width, 1920 * 400 / 1080.0f, 0.01f);
    EXPECT_NEAR(r.x, (1000 - r.width) / 2, 0.01f);
    SDL_Surface* px = window->ReadPixels();
    ASSERT_NE(px, nullptr);
    // Rows lie pitch bytes apart, which may be more than width * 4. The third byte of a pixel is 0
    // in the black bars and above 0 on this background.
    auto at = [&](int x, int y) { return static_cast<Uint8*>(px->pixels)[y * px->pitch + x * 4 + 2]; };
    EXPECT_EQ(at(20, 200), 0) << "bar";
    EXPECT_GT(at(500, 200), 0) << "canvas background";
    SDL_FreeSurface(px);
    // The bar is about 144.4 wide and the scale 400 / 1080, so x = (500 - 144.4) * 2.7 = 960 and y
    // = 200 * 2.7 = 540.
    Vector2 centre = Viewport::WindowToCanvas({500, 200});
    EXPECT_NEAR(centre.x, 960, 0.01f);
    EXPECT_NEAR(centre.y, 540, 0.01f);
    // The render system was given a raw pointer, and window is destroyed before world, so the
    // target is taken away first.
    render.SetTarget(nullptr);
    Viewport::SetWindowSize(1920, 1080);
}

}  // namespace
