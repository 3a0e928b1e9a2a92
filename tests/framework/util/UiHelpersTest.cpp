/*
 * Checks the helpers that act on interface components: colours, sprite pictures, fill bars,
 * labels, scroll heights and the punch animation. A fixture supplies a world with a canvas, and
 * each test adds the widget it needs, calls a helper and reads the component back. Pictures are
 * generated in memory with SDL, so no asset files are needed. The animation tests advance time by
 * stepping the frame loop, and they also cover how running punches are kept per world and per
 * transform.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "framework/util/Brindle_Library.h"
#include "framework/util/Tween_C.h"
#include "platform/tween/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using Brindle::Brindle_Library;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// The loop refers to the world and the canvas lives in it, so the world has to stay the first
// member.
struct UiFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    // Creates an object with a rect, under the canvas unless a parent is given, and returns the
    // component added to it.
    template <class T>
    T* Widget(const char* name, engine::Transform* parent = nullptr) {
        return world.CreateObject(name, parent ? parent : canvas->transform(), true)->AddComponent<T>();
    }
};

TEST_F(UiFixture, FadesKeepTheColourAndSetTheAlpha) {
    auto* image = Widget<engine::Image>("Image");
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    Brindle_Library::SetFade_Func(image, 0.25f);
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    auto* text = Widget<engine::Text>("Text");
    // Gives white with the passed alpha, unlike SetFade_Func, which keeps the colour.
    Brindle_Library::SetNaturalAlphaColor_Func(text, 0);
    EXPECT_EQ(text->GetColor(), (Color{1, 1, 1, 0}));
    auto* sprite = world.CreateObject("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 0, 0, 1});
    Brindle_Library::SetFade_Func(sprite, 0.5f);
    EXPECT_EQ(sprite->GetColor(), (Color{1, 0, 0, 0.5f}));

    // Takes the colour but not its alpha of 1; the 0.25 from the fade above has to survive.
    Brindle_Library::SetColorOnBaseAlpha_Func(image, {1, 1, 0, 1});
    EXPECT_EQ(image->GetColor(), (Color{1, 1, 0, 0.25f}));
}

TEST_F(UiFixture, NativeSizeFollowsTheAssignedSprite) {
    auto* image = Widget<engine::Image>("Portrait");
    // The picture is 40 x 20, and those are the numbers expected as the rect's size.
    auto sprite = std::make_shared<engine::Sprite>(
        "generated", SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    Brindle_Library::SetNativeSize_Func(image, sprite);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(image->gameObject()->rectTransform()->SizeDelta(), (Vector2{40, 20}));
}

// A 40 x 20 picture whose pixel at (x, y) is (x, y, 7, 255), so every copied pixel says where it came from.
std::shared_ptr<engine::Sprite> CoordinateSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Rows are addressed by pitch, because SDL may pad them beyond width x 4 bytes.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // This pixel format stores its bytes in the order red, green, blue, alpha on any
            // machine. The coordinates, at most 39 and 19, fit in a byte.
            p[0] = static_cast<Uint8>(x), p[1] = static_cast<Uint8>(y), p[2] = 7, p[3] = 255;
        }
    }
    return std::make_shared<engine::Sprite>("generated", s);
}

// One rect within the 40 x 20 picture, and whether the result may be the sprite's own surface.
// Only the rect that covers the whole picture is handed out without a copy.
struct TextureCase {
    const char* name;
    engine::Sprite::PixelRect rect;
    bool ownPicture;  // the sprite's own surface, not a copy
};

TEST_F(UiFixture, TextureOfASpriteIsItsPictureOrACopyOfItsRect) {
    const TextureCase cases[] = {
        {"whole picture", {0, 0, 40, 20}, true},
        {"inner cell", {10, 5, 12, 6}, false},
        {"full-width strip", {0, 8, 40, 4}, false},
        {"full-height column", {30, 0, 10, 20}, false},
        {"one pixel in the corner", {39, 19, 1, 1}, false},
    };
    for (const TextureCase& c : cases) {
        // Built anew for each row, because the sprite is released at the end of the loop body.
        auto sprite = CoordinateSprite();
        sprite->SetTextureRect(c.rect);
        std::shared_ptr<SDL_Surface> texture = Brindle_Library::GetTexture_Func(sprite);
        // An assert and not an expect, since the lines after it read through the pointer.
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture.get() == sprite->Surface(), c.ownPicture) << c.name;
        ASSERT_EQ(texture->w, c.rect.w) << c.name;
        ASSERT_EQ(texture->h, c.rect.h) << c.name;
        // The first, last and middle pixels suffice: a wrong origin or row length would shift at
        // least one of them. For the inner cell, (11, 5) must hold (21, 10).
        for (auto [x, y] :
             {std::pair{0, 0}, std::pair{c.rect.w - 1, c.rect.h - 1}, std::pair{c.rect.w / 2, c.rect.h / 2}}) {
            // The copy's own pitch has to be used, as it can differ from that of the full picture.
            const auto* p = static_cast<const Uint8*>(texture->pixels) + y * texture->pitch + x * 4;
            EXPECT_EQ(p[0], c.rect.x + x) << c.name << " at " << x << "," << y;
            EXPECT_EQ(p[1], c.rect.y + y) << c.name << " at " << x << "," << y;
            EXPECT_EQ(p[2], 7) << c.name;
        }
        // The copy is the caller's: it outlives the sprite, and so does the sprite's own picture.
        sprite.reset();
        // Reads the pixels after the sprite is gone, which holds only if the returned pointer
        // keeps them alive.
        EXPECT_EQ(static_cast<const Uint8*>(texture->pixels)[2], 7) << c.name;
    }
    EXPECT_EQ(Brindle_Library::GetTexture_Func(nullptr), nullptr);
}

TEST_F(UiFixture, TextureFallsBackToTheSpritesPictureWhenItsPixelsCannotBeCopied) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // A run-length encoded picture cannot be read in place.
    SDL_SetSurfaceRLE(s, 1);
    SDL_Surface* scratch = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL does the encoding when the surface is first blitted, so one blit to a throwaway target
    // is needed before the state is real.
    SDL_BlitSurface(s, nullptr, scratch, nullptr);
    SDL_FreeSurface(scratch);
    // Confirms that the picture really is encoded; otherwise the test would pass through the
    // ordinary copy path or fail for the wrong reason.
    ASSERT_TRUE(SDL_MUSTLOCK(s));
    auto sprite = std::make_shared<engine::Sprite>("encoded", s);
    // A part of the picture, which would normally call for a copy.
    sprite->SetTextureRect({0, 0, 4, 4});
    EXPECT_EQ(Brindle_Library::GetTexture_Func(sprite).get(), sprite->Surface());
}

TEST_F(UiFixture, FillAmountsFromAnyNumberMix) {
    auto* image = Widget<engine::Image>("Bar");
    struct Row {
        double set, max;
        float fill;
    };
    // A maximum of 0 gives 0 instead of dividing, and a negative amount gives 0. 12 of 10 is 1.2,
    // but the image reads back at most 1.
    const Row rows[] = {{5, 10, 0.5f}, {5, 0, 0}, {0, 10, 0}, {-1, 10, 0}, {12, 10, 1.2f}};
    for (const Row& r : rows) {
        Brindle_Library::FillAmount_Func(image, static_cast<int>(r.set), static_cast<float>(r.max));
        EXPECT_FLOAT_EQ(image->FillAmount(), std::min(r.fill, 1.0f)) << r.set << "/" << r.max;
    }
    // With two integers the division must still be done in floating point; an integer 3 / 4 would
    // be 0.
    Brindle_Library::FillAmount_Func(image, 3, 4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
}

TEST_F(UiFixture, NumberTextsOnLabels) {
    auto* label = Widget<engine::Text>("Label");
    // Without the flag an integer is written plainly; grouping has to be asked for.
    Brindle_Library::SetText_Func(label, 1234);
    EXPECT_EQ(label->GetText(), "1234");
    Brindle_Library::SetText_Func(label, 1234, true);
    EXPECT_EQ(label->GetText(), "1,234");
    Brindle_Library::SetText_Func(label, 1234, false);
    EXPECT_EQ(label->GetText(), "1234");
    // A count of -1 writes the number as it is, without fixed decimals.
    Brindle_Library::SetText_Func(label, 1.5f, -1);
    EXPECT_EQ(label->GetText(), "1.5");
    Brindle_Library::SetText_Func(label, 1234.5f, 1);
    EXPECT_EQ(label->GetText(), "1,234.5");
}

TEST_F(UiFixture, GridScrollHeights) {
    auto* grid = Widget<engine::GridLayoutGroup>("Grid");
    grid->cellSize = {200, 100};
    grid->spacing = {50, 20};
    grid->transform()->SetLocalPosition({500, 0, 0});  // 2 x 500 / 250: four columns
    int rows = 0;
    // Nine cells in four columns take 3 rows, each 100 high plus 20 spacing: 360. The spacing
    // after the last row is counted too.
    EXPECT_FLOAT_EQ(Brindle_Library::GetScrollRtrfHeightDynamic_Func(grid, 9, rows), 360);
    EXPECT_EQ(rows, 3);
    float height = 0;
    // Eight cells fill 2 rows, so the reported height is 240. The extra 40 goes only into the
    // rect's size, 280, and with no target rect given that is the grid's own.
    Brindle_Library::SetScrollRtrfHeightDynamic_Func(grid, 8, 40, nullptr, rows, height);
    EXPECT_EQ(rows, 2);
    EXPECT_FLOAT_EQ(height, 240);
    EXPECT_EQ(grid->gameObject()->rectTransform()->SizeDelta(), (Vector2{0, 280}));

    grid->transform()->SetLocalPosition({0, 0, 0});  // no column fits: one cell per row
    EXPECT_FLOAT_EQ(Brindle_Library::GetScrollRtrfHeightDynamic_Func(grid, 3, rows), 360);
}

TEST_F(UiFixture, VerticalLayoutScrollHeights) {
    auto* layout = Widget<engine::VerticalLayoutGroup>("List");
    layout->spacing = 12;
    layout->padding = {5, 5, 20, 30};
    struct Row {
        int elems;
        float elemHeight, height;
    };
    // n x height + spacing x (n - 1) + 20 + 30
    const Row rows[] = {{4, 100, 486}, {1, 100, 150}, {0, 100, 50}, {-3, 100, 50}, {3, 0, 74}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(Brindle_Library::SetScrollRtrfHeightDynamic_Func(layout, r.elems, r.elemHeight), r.height)
            << r.elems;
        EXPECT_EQ(layout->gameObject()->rectTransform()->SizeDelta(), (Vector2{0, r.height})) << r.elems;
        EXPECT_EQ(layout->gameObject()->rectTransform()->AnchorMin(), (Vector2{0, 1}));
    }
    // Another rect takes the height; the layout's own is left alone.
    engine::RectTransform* content = Widget<engine::Image>("Content")->rectTransform();
    // 2 x 40 + 12 + 50 = 142.
    EXPECT_FLOAT_EQ(Brindle_Library::SetScrollRtrfHeightDynamic_Func(layout, 2, 40, content), 142);
    EXPECT_EQ(content->SizeDelta(), (Vector2{0, 142}));
    // 74 is what the last row of the table left behind.
    EXPECT_EQ(layout->gameObject()->rectTransform()->SizeDelta(), (Vector2{0, 74}));
    // The cast selects the vertical layout form, which answers 0 for a null layout.
    EXPECT_FLOAT_EQ(
        Brindle_Library::SetScrollRtrfHeightDynamic_Func(static_cast<engine::VerticalLayoutGroup*>(nullptr), 2, 40), 0);
}

TEST_F(UiFixture, ScrollValuesByDirection) {
    auto* scroll = Widget<engine::ScrollRect>("Scroll");
    scroll->gameObject()->rectTransform()->SetSizeDelta({100, 100});
    engine::RectTransform* content = world.CreateObject("Content", scroll->transform(), true)->rectTransform();
    // The content is larger than the view in both directions, so there is room to scroll and the
    // normalized positions mean something.
    content->SetSizeDelta({400, 400});
    scroll->content = content;
    Brindle_Library::SetScrollValue_Func(scroll, 0, Brindle_Library::ScrollRectDir::Vertical);
    Brindle_Library::SetScrollValue_Func(scroll, 0, Brindle_Library::ScrollRectDir::Horizontal);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4);
    // Without a value the position goes to 1, and only in the named direction.
    Brindle_Library::SetScrollValue_Func(scroll, Brindle_Library::ScrollRectDir::Vertical);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4);
    // None moves neither direction, so the vertical 1 from before remains.
    Brindle_Library::SetScrollValue_Func(scroll, 0.5f, Brindle_Library::ScrollRectDir::None);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(UiFixture, PunchReusesOneTweenPerTransformAndEndsOnTheOriginScale) {
    engine::Transform* t = world.CreateObject("Button")->transform();
    int done = 0;
    // The fourth argument is the origin scale; it is applied at once, before the first frame.
    Brindle::Tween_C::OnPunch_Func(t, 0.3f, 0.5f, 2.0f, [&] { ++done; });
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 2, 2}));
    // Start and end scale are the same, so only a change seen along the way proves that the punch
    // played.
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        loop.Step();
        moved = moved || t->LocalScale() != Vector3{2, 2, 2};
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 2, 2}));

    // A later call restarts the same tween with the first call's end scale and action.
    Brindle::Tween_C::OnPunch_Func(t, 0.3f, 0.5f, 5.0f, [&] { done += 100; });
    EXPECT_EQ(Brindle::Tween_C::TweenDic().count(t), 1u);
    loop.StepFrames(20);
    // The interrupted run must not report its end: one call comes from the first punch and one
    // from this restart.
    Brindle::Tween_C::OnPunch_Func(t, 0.3f, 0.5f, 5.0f);  // mid-punch: rewound and started over
    loop.StepFrames(40);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(UiFixture, PunchesBelongToTheWorldAndGoWithTheirTransforms) {
    engine::SceneObject* o = world.CreateObject("Button");
    Brindle::Tween_C::OnPunch_Func(o->transform(), 0.3f, 0.5f, 1.0f);
    ASSERT_EQ(Brindle::Tween_C::TweenDic().size(), 1u);
    {
        // Another world has punches of its own.
        engine::World other;
        // The table seen here belongs to the newer world, so the punch of the fixture's world is
        // not in it.
        EXPECT_TRUE(Brindle::Tween_C::TweenDic().empty());
    }
    world.Destroy(o);
    // The entry disappears once the step has carried out the destruction; nothing has to be called
    // on the punch itself.
    loop.Step();
    EXPECT_TRUE(Brindle::Tween_C::TweenDic().empty());

    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    // A null transform is reported in the log and starts nothing.
    Brindle::Tween_C::OnPunch_Func(static_cast<engine::Transform*>(nullptr));
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("Tween_C::OnPunch_Func: the transform is null")) << log.Text();
}

TEST_F(UiFixture, PunchRewindsOtherTweensOfTheTransform) {
    engine::Transform* t = world.CreateObject("Badge")->transform();
    engine::Tween grow = engine::Tweens::ScaleTo(t, 3.0f, 1.0f);
    loop.StepFrames(10);
    // Makes sure the grow tween has already changed the scale, or the check at the end would prove
    // nothing.
    ASSERT_NE(t->LocalScale(), Vector3::One());
    Brindle::Tween_C::OnPunch_Func(t, 0.3f, 0.25f, 1.0f);
    EXPECT_FALSE(grow.IsPlaying());
    // Long enough for the punch to finish; a grow tween still running would have left the scale
    // above one.
    loop.StepFrames(40);
    EXPECT_EQ(t->LocalScale(), Vector3::One());  // the grow tween no longer pulls it
    EXPECT_FALSE(grow.IsPlaying());
}

TEST_F(UiFixture, PunchDefaultsComeFromTheUiDefines) {
    engine::Transform* t = world.CreateObject("Icon")->transform();
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    // NaN marks a default as not set. A punch that relies on it then logs a message naming the
    // object.
    Brindle::Tween_C::SetDefault_Func(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN());
    Brindle::Tween_C::OnPunch_Func(t);
    EXPECT_TRUE(log.Contains("twn_Power and twn_Duraion of the UI defines are not set, on 'Icon'"));
    engine::Log::SetQuiet(false);

    int done = 0;
    Brindle::Tween_C::SetDefault_Func(0.2f, 0.25f);
    // -1 for both values asks for the defaults set just above.
    Brindle::Tween_C::OnPunch_Func(t, -1, -1, 1, [&] { ++done; });
    // The action is still due after 14 frames and has run by the 16th, which ties the length of
    // the punch to the default.
    loop.StepFrames(14);
    EXPECT_EQ(done, 0);
    loop.StepFrames(2);
    EXPECT_EQ(done, 1);
}

}  // namespace
