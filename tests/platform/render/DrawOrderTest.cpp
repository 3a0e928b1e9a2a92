/*
 * Builds small scenes of world sprites and canvas images, draws them headless and checks which
 * colour ends up on top at chosen canvas points. WorldSprite and CanvasImage add the objects to a
 * RenderFixture; f.Frame() then draws and captures the picture, and f.At() reads from that
 * capture. A change to the scene therefore shows in the checks only after another f.Frame().
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// The sprite is centred on pos: 200 pixels wide at x 400, it covers 300..500. With the fixture's
// starting camera, world units coincide with canvas pixels.
SpriteRenderer* WorldSprite(World& w, const std::string& name, Vector3 pos, SpritePtr sprite, int order) {
    SceneObject* o = w.CreateObject(name);
    o->transform()->SetPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->sortingOrder = order;
    return r;
}

// The rect is in canvas coordinates even under a parent, because f.Rect sets a world position
// after parenting. A null parent means the fixture's own canvas.
Image* CanvasImage(RenderFixture& f, const std::string& name, Transform* parent, engine::Rect r, Color c) {
    Image* img = f.Rect(name, parent, r)->gameObject()->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

TEST(DrawOrder, WorldSpritesBySortingOrderThenCanvasesInHierarchyOrder) {
    RenderFixture f;
    // Sprites overlap on x 400..500; the higher order wins where they meet.
    WorldSprite(f.world, "High", {400, 300, 0}, Solid(200, 200, {255, 0, 0, 255}), 5);
    // Created after "High", so red at x 450 has to come from the sorting order and not from the
    // order of creation.
    WorldSprite(f.world, "Low", {500, 300, 0}, Solid(200, 200, {0, 255, 0, 255}), 1);
    // Canvas: a parent, its child on top of it, then a later sibling over both.
    Image* parent = CanvasImage(f, "Parent", nullptr, {1000, 100, 400, 400}, Color::White());
    CanvasImage(f, "Child", parent->transform(), {1100, 200, 100, 100}, Color::Black());
    // Covers x 1150..1650 and y 150..250, so it meets the child only in x 1150..1200: (1120, 220)
    // shows the child, (1180, 220) the sibling.
    CanvasImage(f, "Sibling", nullptr, {1150, 150, 500, 100}, Color::Red());
    // A world sprite under the canvas is covered by it.
    WorldSprite(f.world, "Under", {1300, 400, 0}, Solid(100, 100, {0, 255, 0, 255}), 100);
    f.Frame();

    struct {
        const char* where;
        Vector2 p;
        Rgba want;
    } cases[] = {
        {"background", {100, 900}, kBlue},
        {"only the low-order sprite", {580, 300}, kGreen},
        {"overlap: the high order on top", {450, 300}, kRed},
        {"only the high-order sprite", {330, 300}, kRed},
        {"canvas parent", {1050, 450}, kWhite},
        {"child over its parent", {1120, 220}, kBlack},
        {"later sibling over the child", {1180, 220}, kRed},
        {"canvas over a world sprite of any order", {1320, 420}, kWhite},
        {"later sibling outside the parent", {1600, 200}, kRed},
    };
    for (auto& c : cases) EXPECT_TRUE(Close(f.At(c.p.x, c.p.y), c.want)) << c.where << ": " << f.At(c.p.x, c.p.y);

    // Sorting orders swap: the other sprite is on top now.
    f.world.Find("Low")->GetComponent<SpriteRenderer>()->sortingOrder = 9;
    f.Frame();
    EXPECT_TRUE(Close(f.At(450, 300), kGreen)) << f.At(450, 300);
    // With the sibling moved first, the child is drawn over it.
    f.world.Find("Canvas/Sibling")->transform()->SetAsFirstSibling();
    f.Frame();
    EXPECT_TRUE(Close(f.At(1180, 220), kBlack)) << f.At(1180, 220);
}

TEST(DrawOrder, AHigherSortedCanvasDrawsLaterAndColourAndAlphaTint) {
    RenderFixture f;
    Canvas* top = f.world.CreateObject("Top", nullptr, true)->AddComponent<Canvas>();
    // This canvas is created before the images under the fixture's canvas, yet order 1 has it
    // drawn after them.
    top->sortingOrder = 1;
    CanvasImage(f, "OnTop", top->transform(), {0, 0, 200, 200}, Color::Green());
    CanvasImage(f, "Below", nullptr, {0, 0, 400, 400}, Color::Red());
    // Half-transparent white over blue.
    CanvasImage(f, "Glass", nullptr, {800, 800, 200, 200}, {1, 1, 1, 0.5f});
    f.Frame();
    EXPECT_TRUE(Close(f.At(100, 100), kGreen)) << f.At(100, 100);
    EXPECT_TRUE(Close(f.At(300, 300), kRed)) << f.At(300, 300);
    // White at half alpha over (0, 0, 255) gives about 128 in red and green, while blue stays at
    // 255.
    EXPECT_TRUE(Close(f.At(900, 900), {128, 128, 255, 255})) << f.At(900, 900);
    top->sortingOrder = -1;
    f.Frame();
    EXPECT_TRUE(Close(f.At(100, 100), kRed)) << f.At(100, 100);
}

TEST(DrawOrder, HiddenThingsAreNotDrawn) {
    RenderFixture f;
    Image* off = CanvasImage(f, "Disabled", nullptr, {0, 0, 200, 200}, Color::Red());
    off->SetEnabled(false);
    CanvasImage(f, "Inactive", nullptr, {300, 0, 200, 200}, Color::Red())->gameObject()->SetActive(false);
    CanvasImage(f, "Clear", nullptr, {600, 0, 200, 200}, {1, 0, 0, 0});
    SpriteRenderer* s = WorldSprite(f.world, "Off", {1000, 100, 0}, Solid(100, 100, {255, 0, 0, 255}), 0);
    s->SetEnabled(false);
    f.Frame();
    // At y 100 each x falls inside one of the four rects, so a hidden thing that was drawn would
    // replace the blue there.
    for (float x : {100.0f, 400.0f, 700.0f, 1000.0f})
        EXPECT_TRUE(Close(f.At(x, 100), kBlue)) << x << ": " << f.At(x, 100);
}

TEST(DrawOrder, TheCameraMovesAndZoomsTheWorldButNotTheCanvas) {
    RenderFixture f;
    WorldSprite(f.world, "Box", {0, 0, 0}, Solid(100, 100, {255, 0, 0, 255}), 0);
    CanvasImage(f, "Hud", nullptr, {0, 0, 100, 100}, Color::Green());
    f.camera->transform()->SetPosition({0, 0, -10});
    f.camera->SetOrthographicSize(270);  // twice as close: the 100-unit box covers 200 pixels
    f.Frame();
    // Zoomed, the box spans x 860..1060, so 90 from the centre is inside and 110 is outside.
    // Without the zoom it would end at 1010.
    EXPECT_TRUE(Close(f.At(960 + 90, 540 + 90), kRed)) << f.At(1050, 630);
    EXPECT_TRUE(Close(f.At(960 + 110, 540), kBlue)) << f.At(1070, 540);
    EXPECT_TRUE(Close(f.At(50, 50), kGreen)) << f.At(50, 50);
}

TEST(DrawOrder, TheCanvasIsLetterboxedInAnOutputOfAnotherShape) {
    RenderFixture f(400, 400);  // canvas 400 x 225 in the middle
    CanvasImage(f, "Corner", nullptr, {0, 0, 100, 100}, Color::Red());
    f.Frame();
    // OutputPixel counts rows from the top. The canvas takes 400 * 9 / 16 = 225 rows, which leaves
    // bars of 87.5 rows: 0..87.5 and 312.5..400.
    EXPECT_EQ(f.OutputPixel(200, 20), kBlack);   // top bar
    EXPECT_EQ(f.OutputPixel(200, 380), kBlack);  // bottom bar
    EXPECT_TRUE(Close(f.OutputPixel(200, 200), kBlue));
    // Canvas (0, 0) is the output's (0, 312.5); the red corner covers about 21 pixels up from it.
    EXPECT_TRUE(Close(f.OutputPixel(5, 305), kRed)) << f.OutputPixel(5, 305);
    EXPECT_EQ(f.OutputPixel(5, 320), kBlack);
}

}  // namespace
