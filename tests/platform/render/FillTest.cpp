/*
 * Checks how much of an image is painted, and from which part of its sprite, when it is filled,
 * sliced, tiled or wiped by a TransitionEffect. The tests set up one image on a RenderFixture,
 * draw a frame and probe points on either side of the expected edges, where white, red or green is
 * the image and blue the background. Tests that need exact edges use a 1920 x 1080 output, where
 * one canvas unit is one output pixel; at the default size an output pixel spans four.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TransitionEffect.h"

using namespace engine;
using namespace rendertest;

namespace {

// A 400 x 400 white image over the blue background, x 760..1160, y 340..740.
constexpr engine::Rect kBox{760, 340, 400, 400};
// Turns fractions of kBox into a canvas point, with fy counted from the bottom: In(0.25f, 0) is
// (860, 340).
Vector2 In(float fx, float fy) { return {kBox.x + kBox.width * fx, kBox.y + kBox.height * fy}; }

// One row of the fill table: the image settings and the points that tell a right fill from a wrong
// one. The points keep clear of the edge, since an output pixel at the default size is already
// 0.01 of the box: a fill of 0.25 is probed at 0.2 and 0.3.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: left 0 and right 1, bottom 0 and top 1, or for radial
    // bottom 0, right 1, top 2, left 3.
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> white;  // fractions of the box that must show the image
    std::vector<Vector2> blue;   // and ones that must not
};

// Radial rows sweep from the origin side around the centre. Clockwise from the right, three
// quarters pass through the lower right, lower left and upper left, so only the upper right stays
// blue. The rows for nothing and everything leave one list empty, and its loop is then skipped.
const FillCase kFills[] = {
    {"horizontal from the left, a quarter",
     Image::FillMethod::Horizontal,
     0,
     true,
     0.25f,
     {{0.1f, 0.5f}, {0.2f, 0.9f}},
     {{0.3f, 0.5f}, {0.9f, 0.5f}}},
    {"horizontal from the right, a quarter",
     Image::FillMethod::Horizontal,
     1,
     true,
     0.25f,
     {{0.9f, 0.5f}},
     {{0.7f, 0.5f}, {0.1f, 0.5f}}},
    {"vertical from the bottom, 60%",
     Image::FillMethod::Vertical,
     0,
     true,
     0.6f,
     {{0.5f, 0.1f}, {0.5f, 0.55f}},
     {{0.5f, 0.65f}, {0.5f, 0.9f}}},
    {"vertical from the top, 60%",
     Image::FillMethod::Vertical,
     1,
     true,
     0.6f,
     {{0.5f, 0.9f}, {0.5f, 0.45f}},
     {{0.5f, 0.35f}}},
    {"nothing", Image::FillMethod::Horizontal, 0, true, 0, {}, {{0.01f, 0.5f}, {0.5f, 0.5f}}},
    {"everything", Image::FillMethod::Vertical, 0, true, 1, {{0.02f, 0.02f}, {0.98f, 0.98f}}, {}},
    // Clockwise from the bottom: the lower-left quarter first.
    {"radial from the bottom, clockwise, a quarter",
     Image::FillMethod::Radial360,
     0,
     true,
     0.25f,
     {{0.2f, 0.2f}, {0.45f, 0.1f}},
     {{0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}},
    {"radial from the bottom, counter-clockwise, a quarter",
     Image::FillMethod::Radial360,
     0,
     false,
     0.25f,
     {{0.8f, 0.2f}},
     {{0.2f, 0.2f}, {0.8f, 0.8f}}},
    {"radial from the top, clockwise, half",
     Image::FillMethod::Radial360,
     2,
     true,
     0.5f,
     {{0.8f, 0.8f}, {0.8f, 0.2f}},
     {{0.2f, 0.8f}, {0.2f, 0.2f}}},
    {"radial from the right, clockwise, three quarters",
     Image::FillMethod::Radial360,
     1,
     true,
     0.75f,
     {{0.8f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.8f}},
     {{0.8f, 0.8f}}},
    {"radial from the left, clockwise, full",
     Image::FillMethod::Radial360,
     3,
     true,
     1,
     {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}},
     {}},
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, ShowTheFilledPartOnly) {
    const FillCase& c = GetParam();
    RenderFixture f;
    Image* img = f.Rect("Bar", nullptr, kBox)->gameObject()->AddComponent<Image>();
    img->SetSprite(Solid(8, 8, {255, 255, 255, 255}));
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    f.Frame();
    // Every point adds its own expectation, so one run reports all the wrong ones, each with its
    // case name and box fraction.
    for (Vector2 p : c.white) {
        Vector2 q = In(p.x, p.y);
        EXPECT_TRUE(Close(f.At(q.x, q.y), kWhite)) << c.name << " at " << p.x << "," << p.y << ": " << f.At(q.x, q.y);
    }
    for (Vector2 p : c.blue) {
        Vector2 q = In(p.x, p.y);
        EXPECT_TRUE(Close(f.At(q.x, q.y), kBlue)) << c.name << " at " << p.x << "," << p.y << ": " << f.At(q.x, q.y);
    }
}

// The instantiated tests run in the suite "Cases/Fills", so the plain TEST(Fills, ...) cases do
// not clash with the fixture class of that name.
INSTANTIATE_TEST_SUITE_P(Cases, Fills, ::testing::ValuesIn(kFills));

TEST(Fills, ABarsFilledExtentFollowsItsAmount) {
    RenderFixture f(1920, 1080);
    Image* img = f.Rect("Bar", nullptr, {100, 100, 1000, 40})->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    for (float amount : {0.0f, 0.37f, 0.8f, 1.0f}) {
        img->SetFillAmount(amount);
        f.Frame();
        // Starting one before the bar makes last + 1 the filled edge even when nothing is white:
        // amount 0 gives 100, the bar's left side.
        int last = 99;  // the last white column; 99 for none
        for (int x = 100; x < 1100; ++x) {
            // Adding 0.5 samples the middle of the output pixel, and y 120 is the middle of the
            // bar's height.
            if (Close(f.At(static_cast<float>(x) + 0.5f, 120), kWhite)) last = x;
        }
        // For 0.37 the edge belongs at 470, so the last white column is about 469. The tolerance
        // leaves room for rounding to whole pixels.
        EXPECT_NEAR(last + 1, 100 + 1000 * amount, 1.5) << amount;
    }
}

// A 30 x 30 sprite: a red 10-pixel frame around a green middle.
SpritePtr FramedSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect mid{10, 10, 10, 10};
    SDL_FillRect(s, &mid, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // The surface is handed to the sprite here and is not freed by this function.
    auto sp = std::make_shared<Sprite>("framed", s);
    sp->SetBorder({10, 10, 10, 10});
    return sp;
}

TEST(Sliced, KeepsTheBordersAtTheirPixelSizeAndStretchesTheMiddle) {
    RenderFixture f(1920, 1080);
    Image* img = f.Rect("Panel", nullptr, {100, 100, 600, 200})->gameObject()->AddComponent<Image>();
    img->SetSprite(FramedSprite());
    img->type = Image::Type::Sliced;
    f.Frame();
    // The panel covers x 100..700 and y 100..300. With borders of 10, the green middle runs over x
    // 110..690, which is why 105 and 695 are red but 115 and 685 green.
    struct {
        Vector2 p;
        Rgba want;
    } cases[] = {{{105, 200}, kRed},   {{115, 200}, kGreen}, {{400, 105}, kRed}, {{400, 295}, kRed},
                 {{400, 200}, kGreen}, {{685, 200}, kGreen}, {{695, 295}, kRed}};
    for (auto& c : cases)
        EXPECT_TRUE(Close(f.At(c.p.x, c.p.y), c.want)) << c.p.x << "," << c.p.y << ": " << f.At(c.p.x, c.p.y);
    // Drawn simple, the frame stretches with the rect: 200 pixels of red at the left.
    img->type = Image::Type::Simple;
    f.Frame();
    EXPECT_TRUE(Close(f.At(115, 200), kRed)) << f.At(115, 200);
}

TEST(Sliced, AFilledSlicedImageClipsTheSlicedDrawing) {
    RenderFixture f(1920, 1080);
    auto* img = f.Rect("Gauge", nullptr, {100, 100, 600, 200})->gameObject()->AddComponent<SlicedFilledImage>();
    img->SetSprite(FramedSprite());
    // Half of 600 puts the cut at x 400. Borders fitted into the shortened width would turn x
    // 390..400 red, and the probe at 395 would catch that.
    img->SetFillAmount(0.5f);
    f.Frame();
    EXPECT_TRUE(Close(f.At(105, 200), kRed));
    EXPECT_TRUE(Close(f.At(300, 200), kGreen));
    EXPECT_TRUE(Close(f.At(395, 200), kGreen)) << "the right border is cut off, not squeezed in";
    EXPECT_TRUE(Close(f.At(405, 200), kBlue));
}

TEST(Wipe, ShowsNothingThenTheLeadingPartThenEverything) {
    RenderFixture f(1920, 1080);
    Image* img = f.Rect("Curtain", nullptr, {0, 0, 1920, 1080})->gameObject()->AddComponent<Image>();
    img->SetColor(Color::White());
    auto* fx = img->gameObject()->AddComponent<TransitionEffect>();
    fx->softness = 0.1f;
    struct {
        float factor;
        bool reverse;
        // Probes along the middle row. With reverse set, the image appears from the right end
        // instead of the left.
        std::vector<std::pair<float, Rgba>> along;  // x fraction -> colour
    } cases[] = {
        {0, false, {{0.01f, kBlue}, {0.5f, kBlue}, {0.99f, kBlue}}},
        {0.5f, false, {{0.2f, kWhite}, {0.8f, kBlue}}},
        {0.5f, true, {{0.2f, kBlue}, {0.8f, kWhite}}},
        {1, false, {{0.01f, kWhite}, {0.99f, kWhite}}},
    };
    for (auto& c : cases) {
        fx->SetEffectFactor(c.factor);
        fx->reverse = c.reverse;
        f.Frame();
        for (auto [x, want] : c.along) {
            EXPECT_TRUE(Close(f.At(1920 * x, 540), want))
                << c.factor << (c.reverse ? " reversed" : "") << " at " << x << ": " << f.At(1920 * x, 540);
        }
    }
    // The soft edge blends: halfway through it the image is half there.
    fx->reverse = false;
    fx->SetEffectFactor(0.5f);
    f.Frame();
    // The formula moves the centre of the soft band from -0.05 to 1.05 of the width, so the band
    // lies wholly outside the image at factors 0 and 1. At 0.5 it gives 0.55 - 0.05 = 0.5, which
    // is x 960.
    float mid = 1920 * (0.5f * 1.1f - 0.05f);
    Rgba edge = f.At(mid, 540);
    // The colour changes across a band of 192 pixels, so this check takes a wider tolerance than
    // the flat areas do.
    EXPECT_TRUE(Close(edge, {128, 128, 255, 255}, 20)) << edge;
}

TEST(Wipe, TurnsWithTheRectsRotation) {
    RenderFixture f(1920, 1080);
    RectTransform* rt = f.Rect("Curtain", nullptr, {0, 0, 1080, 1080});
    // Rect() leaves the pivot in the lower-left corner. With the pivot in the middle and placed at
    // (960, 540), the square turns in place and still covers x 420..1500 over the full height.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetPosition({960, 540, 0});
    rt->SetLocalEulerAngles({0, 0, 90});  // the wipe now runs upwards
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->gameObject()->AddComponent<TransitionEffect>()->SetEffectFactor(0.4f);
    f.Frame();
    // Turned by 90 degrees, the rect's left end is at the bottom, so a factor of 0.4 shows roughly
    // the lowest 40 percent: y 100 is inside and y 900 is not.
    EXPECT_TRUE(Close(f.At(960, 100), kWhite)) << f.At(960, 100);
    EXPECT_TRUE(Close(f.At(960, 900), kBlue)) << f.At(960, 900);
}

}  // namespace

namespace {

// A 20 x 20 sprite: red left half, green right half.
SpritePtr HalfSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect right{10, 0, 10, 20};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    return std::make_shared<Sprite>("halves", s);
}

TEST(Tiled, RepeatsTheSpriteAtItsPixelSizeAndCutsTheLastTile) {
    RenderFixture f(1920, 1080);
    // A width of 110 holds five and a half tiles of 20. The cut tile keeps only its red half, x
    // 200..210.
    Image* img = f.Rect("Floor", nullptr, {100, 100, 110, 20})->gameObject()->AddComponent<Image>();
    img->SetSprite(HalfSprite());
    img->type = Image::Type::Tiled;
    struct {
        float multiplier;
        std::vector<std::pair<float, Rgba>> row;
    } cases[] = {
        {1, {{105, kRed}, {115, kGreen}, {125, kRed}, {195, kGreen}, {205, kRed}, {212, kBlue}}},
        {2, {{102, kRed}, {107, kGreen}, {112, kRed}, {117, kGreen}, {207, kGreen}}},
    };
    for (auto& c : cases) {
        // A multiplier of 2 halves the tile to 10 canvas pixels, 5 of each colour, so eleven whole
        // tiles fit and x 207 is the green half of the last one.
        img->pixelsPerUnitMultiplier = c.multiplier;
        f.Frame();
        for (auto [x, want] : c.row)
            EXPECT_TRUE(Close(f.At(x, 110), want)) << c.multiplier << " at " << x << ": " << f.At(x, 110);
    }
}

TEST(Tiled, AHugeTiledBackgroundOnlyDrawsTheTilesOnScreen) {
    RenderFixture f(480, 270);
    RectTransform* rt = f.Rect("Background", nullptr, {0, 0, 0, 0});
    // Anchors from -2 to 3 span five canvas sizes, and a zero size delta adds nothing, so the rect
    // is 9600 x 5400.
    rt->SetAnchorMin({-2, -2});
    rt->SetAnchorMax({3, 3});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(HalfSprite());
    img->type = Image::Type::Tiled;
    f.Frame();
    // 1920 x 1080 of 20-pixel tiles on screen: 96 x 54, not the 480 x 270 of the whole rect.
    EXPECT_LE(f.render.LastFrame().drawCalls, 96 * 55 + 10);
    // The rect starts at -3840, a whole number of tiles to the left of the screen, so tile edges
    // stay on multiples of 20: 960..970 is red and 970..980 green. Skipping the tiles outside the
    // screen must not shift this pattern.
    EXPECT_TRUE(Close(f.At(965, 545), kRed)) << f.At(965, 545);
    EXPECT_TRUE(Close(f.At(975, 545), kGreen)) << f.At(975, 545);
}

}  // namespace

namespace {

TEST(Fills, AnUnknownFillMethodIsReportedOnceWithTheObject) {
    // Quiet is a static setting that outlives the test, so it is switched off again before the
    // expectations.
    Log::SetQuiet(true);
    LogCapture log;
    RenderFixture f;
    Image* img = f.Rect("Gauge", nullptr, kBox)->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = static_cast<Image::FillMethod>(2);
    img->SetFillAmount(0.25f);
    f.Frame();
    // The second frame draws the same image again; a report made per frame would bring the count
    // to 2.
    f.Frame();
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count("fill method 2"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Canvas/Gauge")) << log.Text();
}

}  // namespace
