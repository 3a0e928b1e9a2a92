/*
 * Tests UI and rendering components by setting properties and comparing the resulting geometry
 * with numbers worked out by hand. Each test builds its own World, so no state passes between
 * them. Layout and scrolling are checked through world rects, the camera through points mapped
 * both ways, and sprites and wipes through bounds and coverage values. Out-of-range input is mixed
 * in to pin down where values are clamped or refused.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TransitionEffect.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(Grid, PlacesActiveChildrenRowByRowFromTheTopLeft) {
    World world;
    Canvas* canvas = MakeCanvas(world);
    // 340 wide with padding 10 each side: three 100-cells with spacing 10 fit (320).
    RectTransform* grid = AddRect(world, "Grid", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {340, 400});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 5};
    layout->padding = {10, 10, 20, 0};
    std::vector<RectTransform*> cells;
    // The cells start centred and 1 x 1, so the expected rects show that the layout sets the size
    // as well as the position.
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            AddRect(world, "C" + std::to_string(i), grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    // An inactive cell leaves no gap: cell 2 moves into the second column, at 110 + 100 + 10 =
    // 220.
    cells[1]->gameObject()->SetActive(false);
    layout->Layout();
    EXPECT_EQ(layout->Columns(), 3);
    // Grid top is at y 500; first row top at 480.
    struct {
        int cell;
        Rect rect;
    } want[] = {{0, {110, 400, 100, 80}}, {2, {220, 400, 100, 80}}, {3, {330, 400, 100, 80}}, {4, {110, 315, 100, 80}}};
    // The first row's bottom is 480 - 80 = 400. Cell 4 is the fourth active child, so it wraps to
    // the second row, with its bottom at 400 - 5 - 80 = 315.
    for (auto& w : want) EXPECT_EQ(cells[w.cell]->WorldRect(), w.rect) << "cell " << w.cell;

    // Laying out again changes nothing, so the children do not count as moved.
    uint32_t stamp = cells[4]->MoveStamp();
    layout->Layout();
    EXPECT_EQ(cells[4]->MoveStamp(), stamp);

    // Two columns now, although three would fit: cells 0 and 2 fill the first row and cell 3
    // starts the second.
    layout->constraintCount = 2;
    layout->Layout();
    EXPECT_EQ(cells[3]->WorldRect(), (Rect{110, 315, 100, 80}));
}

struct ScrollFixture : ::testing::Test {
    World world;
    Canvas* canvas = MakeCanvas(world);
    RectTransform* view = AddRect(world, "View", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    // Hangs from the view's top edge and is as wide as the view. At 1000 high in a view of 300, it
    // can travel 700.
    RectTransform* content = AddRect(world, "Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Runs after the member initialisers, so the content and the scroll component both exist by
    // now.
    ScrollFixture() {
        scroll->content = content;
        scroll->horizontal = false;
    }
};

TEST_F(ScrollFixture, NormalizedPositionsMoveTheContentAcrossItsRange) {
    // Content top at the viewport top: the top of a vertical list, position 1.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    struct {
        float set;
        float contentBottom;
    } cases[] = {{0, 100}, {1, -600}, {0.5f, -250}, {-3, 100}, {7, -600}};
    // The content's bottom is 100 - 700 * position, so 0.5 gives -250. Positions outside 0..1 end
    // at the nearer limit, and reading them back gives the clamped value.
    for (auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(content->WorldRect().y, c.contentBottom, 1e-3f) << c.set;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), std::clamp(c.set, 0.0f, 1.0f), 1e-5f) << c.set;
    }
}

TEST_F(ScrollFixture, DraggingScrollsWithinTheRange) {
    // Sets the start explicitly: the content's top is at 400, so a drag of 200 up brings it to
    // 600.
    scroll->SetVerticalNormalizedPosition(1);
    PointerEventData e;
    e.delta = {0, 200};
    scroll->OnDrag(e);
    EXPECT_NEAR(content->WorldRect().YMax(), 600, 1e-3f);
    // Only 500 of the range is left, so the content stops at its bottom end instead of following
    // the whole drag.
    e.delta = {0, 5000};
    scroll->OnDrag(e);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);
}

// The same along x: a row wider than its view, the vertical direction off.
TEST_F(ScrollFixture, TheHorizontalAxisScrollsAndDragsLikeTheVertical) {
    RectTransform* row = AddRect(world, "Row", view, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
    scroll->content = row;
    scroll->horizontal = true;
    scroll->vertical = false;
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "the row's left edge at the view's";
    // The row can travel 1000 - 400 = 600 and its left edge is 100 - 600 * position, so 0.5 gives
    // -200. Position 0 comes last on purpose: the drag below starts from there.
    for (auto [set, rowLeft] : {std::pair{1.0f, -500.0f}, {0.5f, -200.0f}, {0.0f, 100.0f}}) {
        scroll->SetHorizontalNormalizedPosition(set);
        EXPECT_NEAR(row->WorldRect().x, rowLeft, 1e-3f) << set;
        EXPECT_NEAR(row->WorldRect().y, 100, 1e-3f) << "y untouched, " << set;
    }
    PointerEventData e;
    // From a left edge of 100, the drag of -200 leads to -100. The 300 in y must have no effect
    // while vertical is off.
    e.delta = {-200, 300};
    scroll->OnDrag(e);
    EXPECT_NEAR(row->WorldRect().x, -100, 1e-3f);
    EXPECT_NEAR(row->WorldRect().y, 100, 1e-3f) << "a disabled direction does not follow the pointer";
    e.delta = {-5000, 0};
    scroll->OnDrag(e);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-5f);
}

struct CameraCase {
    const char* name;
    Vector3 cameraPos;
    // Half the visible height in world units, so 540 matches a 1080 high screen one to one.
    float size;
    Vector3 screen, world;
};

// World units per pixel are size / 540, measured from the screen centre (960, 540). With size 270
// the corner is (1920 - 960) * 0.5 = 480 and 540 * 0.5 = 270 from the camera. A screen z of 10 is
// the distance ahead of the camera, so from z -10 it reaches world z 0.
const CameraCase kCameraCases[] = {
    {"default: world is the canvas", {960, 540, -10}, 540, {100, 200, 10}, {100, 200, 0}},
    {"centred at origin, half size", {0, 0, -10}, 270, {960, 540, 10}, {0, 0, 0}},
    {"centred at origin, half size, corner", {0, 0, -10}, 270, {1920, 1080, 10}, {480, 270, 0}},
    {"zoomed out", {960, 540, -10}, 1080, {0, 0, 10}, {-960, -540, 0}},
};

class CameraMapping : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraMapping, ScreenAndWorldPointsRoundTrip) {
    const CameraCase& c = GetParam();
    World world;
    SceneObject* o = world.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform()->SetPosition(c.cameraPos);
    Camera* cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(c.size);
    ASSERT_EQ(Camera::Main(world), cam);
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.name;
    EXPECT_NEAR(w.y, c.world.y, 1e-3f) << c.name;
    EXPECT_NEAR(w.z, c.world.z, 1e-3f) << c.name;
    // Uses the computed point, not the table's, so this checks that the two mappings undo each
    // other.
    Vector3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.name;
    Ray ray = cam->ScreenPointToRay(c.screen);
    EXPECT_NEAR(ray.origin.x, c.world.x, 1e-3f) << c.name;
    // The direction is the same for each screen point, as the projection is orthographic: only the
    // ray's origin moves.
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraMapping, ::testing::ValuesIn(kCameraCases));

TEST(CameraMain, PrefersTheTaggedActiveCameraAndRefusesBadSizes) {
    World world;
    Camera* a = world.CreateObject("A")->AddComponent<Camera>();
    SceneObject* bo = world.CreateObject("B");
    Camera* b = bo->AddComponent<Camera>();
    // With no tagged camera, an untagged one still serves.
    EXPECT_EQ(Camera::Main(world), a);
    bo->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(world), b);
    // The tag counts only while its object is active, so the choice falls back to the other
    // camera.
    bo->SetActive(false);
    EXPECT_EQ(Camera::Main(world), a);
    a->SetOrthographicSize(0);
    a->SetOrthographicSize(-5);
    // Zero and negative sizes leave the earlier value in place rather than being clamped to some
    // minimum.
    EXPECT_EQ(a->OrthographicSize(), 540);
}

TEST(ImageSizing, NativeSizeIsTheSpritePixelSizeAndFillIsClamped) {
    World world;
    Canvas* canvas = MakeCanvas(world);
    RectTransform* rt =
        AddRect(world, "Img", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rt->Size(), (Vector2{10, 10}));
    img->SetSprite(SolidSprite(64, 32));
    img->SetNativeSize();
    EXPECT_EQ(rt->Size(), (Vector2{64, 32}));
    // Stretched anchors keep; the size becomes the sprite's.
    RectTransform* s = AddRect(world, "Stretched", canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 10});
    Image* si = s->gameObject()->AddComponent<Image>();
    si->SetSprite(SolidSprite(64, 32));
    si->SetNativeSize();
    // Stretched anchors add their own span to the width, so the size delta cannot simply be the
    // sprite's width; the resulting size is what must equal 64 x 32.
    EXPECT_EQ(s->Size(), (Vector2{64, 32}));
    EXPECT_EQ(s->AnchorMax(), (Vector2{1, 0}));
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->FillAmount(), out);
    }
}

TEST(SpriteBounds, FollowPositionAndScale) {
    World world;
    SceneObject* o = world.CreateObject("Hero");
    auto* r = o->AddComponent<SpriteRenderer>();
    // Without a sprite the bounds are an empty rect, not a point at the object's position.
    EXPECT_EQ(r->WorldBounds(), Rect{});
    r->SetSprite(SolidSprite(40, 20));
    o->transform()->SetPosition({100, 100, 0});
    o->transform()->SetLocalScale({-2, 1, 1});
    // A negative scale mirrors the sprite but must not give a negative width: 40 * 2 = 80 wide and
    // 20 high, centred on (100, 100), which puts the corner at (60, 90).
    EXPECT_EQ(r->WorldBounds(), (Rect{60, 90, 80, 20}));
}

TEST(Wipe, CoverageRunsFromNothingToEverything) {
    World world;
    auto* fx = world.CreateObject("T")->AddComponent<TransitionEffect>();
    // A soft edge makes the end cases matter: factor 0 must still cover nothing at 0, and factor 1
    // must cover fully at 1, with no half-covered band left at either end.
    fx->softness = 0.1f;
    struct {
        float factor, along, coverage;
        bool reverse;
    } cases[] = {
        {0, 0, 0, false},      {0, 1, 0, false},       {1, 0, 1, false},
        {1, 1, 1, false},      {0.5f, 0.2f, 1, false}, {0.5f, 0.9f, 0, false},
        {0.5f, 0.9f, 1, true}, {0.5f, 0.1f, 0, true},  {0.5f, 0.5f, 0.5f, false},
    };
    // At factor 0.5 the near side (0.2) is covered and the far side (0.9) is not; reverse swaps
    // the sides, and the middle of the edge is half covered.
    for (auto& c : cases) {
        fx->reverse = c.reverse;
        fx->SetEffectFactor(c.factor);
        EXPECT_NEAR(fx->Coverage(c.along), c.coverage, 1e-4f)
            << c.factor << " at " << c.along << (c.reverse ? " reversed" : "");
    }
    fx->SetEffectFactor(3);
    EXPECT_EQ(fx->EffectFactor(), 1);
}

}  // namespace
