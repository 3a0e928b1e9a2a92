/*
 * These tests check the arithmetic that places UI: from anchors, pivot, position and size to a
 * world rect, and from window pixels to canvas pixels and back. The canvas is 1920 by 1080 with
 * its origin at the bottom left, while window pixels start at the top left, so y is flipped
 * between them. Tables of cases feed the two parameterised suites, and single tests cover the
 * canvas root, nested rects and the two mappings used together. The window size is shared state,
 * so tests that change it have to set it back.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Viewport.h"

using namespace engine;
using namespace uitest;

namespace {

struct RectCase {
    const char* name;
    // size is added to the span between the anchors. It is the plain size only where both anchors
    // coincide.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // world rect (canvas pixels, origin bottom-left)
};

// The pivot lies at anchorMin + span * pivot + pos. For the left column the height is 1080 - 200 =
// 880 and the pivot, at the top, is at y = 1080 - 100 = 980, so the bottom is at 100. For the
// off-centre anchor span, x starts at 0.25 * 1920 = 480 and the width is 0.5 * 1920 = 960.
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
    {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1710, 970, 200, 100}},
    {"top right anchor, centre pivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -50}, {200, 100}, {1720, 980, 200, 100}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
    {"stretched and shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, -10}, {-40, -20}, {50, 0, 1880, 1060}},
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30, 1920, 80}},
    {"left column, pivot top", {0, 0}, {0, 1}, {0, 1}, {40, -100}, {300, -200}, {40, 100, 300, 880}},
    {"anchor span with pivot off centre",
     {0.25f, 0.5f},
     {0.75f, 0.5f},
     {0, 0.5f},
     {0, 0},
     {0, 60},
     {480, 510, 960, 60}},
};

class RectLayout : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectLayout, GivesTheWorldRectUnderTheCanvas) {
    const RectCase& c = GetParam();
    World world;
    Canvas* canvas = MakeCanvas(world);
    RectTransform* rt = AddRect(world, "R", canvas->transform(), c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
    Rect r = rt->WorldRect();
    // A small tolerance is enough for the float rounding of the anchor products.
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RectLayout, ::testing::ValuesIn(kRectCases));

TEST(CanvasRoot, IsTheReferenceResolutionCentredOnItsMiddleWhateverTheSceneSaid) {
    World world;
    SceneObject* o = world.CreateObject("Canvas", nullptr, true);
    // Size and position are set before the Canvas is added, so the test shows that adding it
    // overrides what was there.
    o->rectTransform()->SetSizeDelta({640, 480});
    o->rectTransform()->SetAnchoredPosition({5, 7});
    o->AddComponent<Canvas>();
    EXPECT_EQ(o->rectTransform()->WorldRect(), (Rect{0, 0, 1920, 1080}));
    // The position is that of the pivot, the middle of the rect, and not of its corner.
    EXPECT_EQ(o->transform()->Position(), (Vector3{960, 540, 0}));
}

TEST(CanvasRoot, ACanvasWithoutARectTransformSaysSo) {
    Log::SetQuiet(true);
    LogCapture log;
    World world;
    // The object is made without the rect flag, so the Canvas finds no RectTransform; this must
    // end in a message with the object's name.
    world.CreateObject("PlainCanvas")->AddComponent<Canvas>();
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("'PlainCanvas' has no RectTransform")) << log.Text();
}

TEST(CanvasRoot, NestedRectsFollowParentRectAndScale) {
    World world;
    Canvas* canvas = MakeCanvas(world);
    // With the pivot at its bottom left corner on the canvas centre, the panel covers x 960 to
    // 1360 and y 540 to 740.
    RectTransform* panel =
        AddRect(world, "Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200});
    RectTransform* badge = AddRect(world, "Badge", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    // The badge is centred on the panel's top right corner (1360, 740), so half its size of 20 is
    // taken off each axis.
    EXPECT_EQ(badge->WorldRect(), (Rect{1350, 730, 20, 20}));
    panel->SetLocalScale({2, 2, 1});
    // The badge's centre sits at the panel's scaled corner, itself scaled.
    EXPECT_EQ(badge->WorldRect(), (Rect{960 + 800 - 20, 540 + 400 - 20, 40, 40}));
}

struct LetterboxCase {
    const char* name;
    int windowW, windowH;
    Vector2 window;  // window pixel, origin top-left
    // May lie outside the canvas: a point in a bar is mapped on past the edge and is not clamped.
    Vector2 canvas;  // expected canvas pixel, origin bottom-left
};

// In the 1000 by 1000 window the canvas is 562.5 pixels high, leaving bars of (1000 - 562.5) / 2 =
// 218.75, and one window pixel is 1.92 canvas pixels. Window y 100 is thus 118.75 pixels above the
// canvas top. In the 3840 wide window each side bar is 960 pixels, so x 480 maps to -480.
const LetterboxCase kLetterbox[] = {
    {"same aspect, half size: centre", 960, 540, {480, 270}, {960, 540}},
    {"same aspect, half size: top-left", 960, 540, {0, 0}, {0, 1080}},
    {"square window: bars above and below, centre", 1000, 1000, {500, 500}, {960, 540}},
    {"square window: canvas top-left below the bar", 1000, 1000, {0, 218.75f}, {0, 1080}},
    {"square window: canvas bottom-right", 1000, 1000, {1000, 781.25f}, {1920, 0}},
    {"square window: in the top bar", 1000, 1000, {500, 100}, {960, 1080 + 118.75f * 1.92f}},
    {"wide window: bars left and right", 3840, 1080, {960, 1080}, {0, 0}},
    {"wide window: in the left bar", 3840, 1080, {480, 540}, {-480, 540}},
    {"tall phone portrait", 1080, 1920, {540, 960}, {960, 540}},
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {
protected:
    // The window size is set through a static call and would otherwise distort the mapping in
    // later tests.
    void TearDown() override { Viewport::SetWindowSize(1920, 1080); }
};

TEST_P(Letterbox, MapsWindowPixelsToCanvasPixelsAndBack) {
    const LetterboxCase& c = GetParam();
    Viewport::SetWindowSize(c.windowW, c.windowH);
    Vector2 got = Viewport::WindowToCanvas(c.window);
    EXPECT_NEAR(got.x, c.canvas.x, 1e-2f) << c.name;
    EXPECT_NEAR(got.y, c.canvas.y, 1e-2f) << c.name;
    // Mapping the computed point back, not the expected one, shows that the two functions undo
    // each other, for points in the bars as well.
    Vector2 back = Viewport::CanvasToWindow(got);
    EXPECT_NEAR(back.x, c.window.x, 1e-2f) << c.name;
    EXPECT_NEAR(back.y, c.window.y, 1e-2f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Letterbox, ::testing::ValuesIn(kLetterbox));

TEST(Letterbox, ATouchOnAnImageInAnyWindowHitsTheImagesWorldPosition) {
    World world;
    Canvas* canvas = MakeCanvas(world);
    // With a centred pivot and both anchors at the canvas origin, the image's position is (300,
    // 200), the same point that is mapped below.
    RectTransform* rt = AddRect(world, "Img", canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 200}, {50, 50});
    // The three sizes give no bars, bars above and below, and bars left and right.
    for (auto [w, h] : {std::pair{1920, 1080}, {800, 800}, {2400, 1000}}) {
        Viewport::SetWindowSize(w, h);
        Vector2 onScreen = Viewport::CanvasToWindow({300, 200});
        Vector2 touch = Viewport::WindowToCanvas(onScreen);
        EXPECT_NEAR(touch.x, rt->Position().x, 1e-3f) << w << "x" << h;
        EXPECT_NEAR(touch.y, rt->Position().y, 1e-3f) << w << "x" << h;
    }
    // A plain TEST does not run the TearDown of the Letterbox class, so the size is restored by
    // hand.
    Viewport::SetWindowSize(1920, 1080);
}

}  // namespace
