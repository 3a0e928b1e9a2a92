/*
 * Checks that a sprite limited to part of its texture draws that part alone, whichever way it is
 * shown: as a simple, native-size, tiled, filled or sliced image, by a sprite renderer or as a
 * particle. The kDraws table pairs a function that builds the scene with the canvas points to
 * probe, and one parameterised test runs every row. The atlas has a different colour in each
 * quarter, so sampling outside the chosen rect shows up as a wrong colour.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "RenderTestUtil.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// A 40 x 20 picture of four 20 x 10 quarters: red top-left, green top-right,
// blue bottom-left, white bottom-right. Drawn with a rect, only that part shows.
SpritePtr Atlas(Sprite::PixelRect rect) {
    // Surface rows run downwards, so y 0 is the top row of cells. The texture rect set below
    // counts the same way.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [s](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect area{x, y, 20, 10};
        SDL_FillRect(s, &area, SDL_MapRGBA(s->format, r, g, b, 255));
    };
    fill(0, 0, 255, 0, 0);
    fill(20, 0, 0, 255, 0);
    fill(0, 10, 0, 0, 255);
    fill(20, 10, 255, 255, 255);
    auto sprite = std::make_shared<Sprite>("atlas", s);
    sprite->SetTextureRect(rect);
    return sprite;
}

constexpr Sprite::PixelRect kGreenCell{20, 0, 20, 10};
constexpr Sprite::PixelRect kBottomRow{0, 10, 40, 10};  // blue | white
// Images fill x 760..1160, y 340..540 (canvas pixels).
constexpr engine::Rect kBox{760, 340, 400, 200};
// Black occurs nowhere in the atlas, while the fixture's usual blue does and would hide a missing
// blue cell.
constexpr Rgba kBg{0, 0, 0, 255};

struct Probe {
    Vector2 at;  // canvas pixel
    Rgba colour;
};

struct DrawCase {
    const char* name;
    std::function<void(RenderFixture&)> build;
    std::vector<Probe> probes;
};

// Sprites are stretched over the whole of kBox unless a case changes the image type or size.
Image* BoxImage(RenderFixture& f, SpritePtr sprite) {
    Image* img = f.Rect("Image", nullptr, kBox)->gameObject()->AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    return img;
}

// Probes two opposite corners, the centre and a point just right of the box. If the whole atlas
// were drawn, (770, 350) would be blue. Must stay above kDraws, which copies it during static
// initialisation in order of definition.
const std::vector<Probe> kBoxAllGreen = {
    {{770, 350}, kGreen}, {{960, 440}, kGreen}, {{1150, 530}, kGreen}, {{1170, 440}, kBg}};

const DrawCase kDraws[] = {
    {"simple image", [](RenderFixture& f) { BoxImage(f, Atlas(kGreenCell)); }, kBoxAllGreen},
    {"native size",
     [](RenderFixture& f) { BoxImage(f, Atlas(kGreenCell))->SetNativeSize(); },
     // 20 x 10 from the pivot, the lower-left corner where the fixture places it.
     {{{765, 345}, kGreen}, {{790, 345}, kBg}, {{765, 360}, kBg}}},
    {"tiled image",
     [](RenderFixture& f) { BoxImage(f, Atlas(kGreenCell))->type = Image::Type::Tiled; },
     // Tiles of 20 x 10: every tile green, also where a whole picture would show its other colours.
     {{{765, 345}, kGreen}, {{775, 352}, kGreen}, {{795, 365}, kGreen}, {{1155, 535}, kGreen}}},
    {"radial filled image",
     [](RenderFixture& f) {
         Image* img = BoxImage(f, Atlas(kGreenCell));
         img->type = Image::Type::Filled;
         img->fillMethod = Image::FillMethod::Radial360;
         img->SetFillAmount(1);
     },
     kBoxAllGreen},
    {"horizontally filled strip",
     [](RenderFixture& f) {
         Image* img = BoxImage(f, Atlas(kBottomRow));
         img->type = Image::Type::Filled;
         // Three quarters of 400 end the fill at x 1060. The strip changes from blue to white at
         // 960, so 1000 is still white and 1100 is background.
         img->SetFillAmount(0.75f);
     },
     {{{800, 440}, kBlue}, {{1000, 440}, kWhite}, {{1100, 440}, kBg}}},
    {"sliced strip",
     [](RenderFixture& f) {
         SpritePtr s = Atlas(kBottomRow);
         // The left border fills x 760..860 and the right one 1060..1160. The 20 source pixels
         // between them stretch over 860..1060 and change from blue to white at 960.
         s->SetBorder({10, 0, 10, 0});
         Image* img = BoxImage(f, s);
         img->type = Image::Type::Sliced;
         img->pixelsPerUnitMultiplier = 0.1f;  // borders of 100 canvas pixels
     },
     {{{780, 440}, kBlue}, {{850, 350}, kBlue}, {{900, 440}, kBlue}, {{1020, 440}, kWhite}, {{1140, 530}, kWhite}}},
    {"sprite renderer",
     [](RenderFixture& f) {
         SceneObject* o = f.world.CreateObject("Sprite");
         o->transform()->SetPosition({960, 540, 0});
         o->transform()->SetLocalScale({10, 10, 1});  // 200 x 100
         // The sprite is centred on its object and covers x 860..1060 and y 490..590, so (1080,
         // 540) and (960, 600) lie just outside.
         o->AddComponent<SpriteRenderer>()->SetSprite(Atlas(kGreenCell));
     },
     {{{870, 500}, kGreen}, {{1050, 580}, kGreen}, {{960, 540}, kGreen}, {{1080, 540}, kBg}, {{960, 600}, kBg}}},
    {"particles",
     [](RenderFixture& f) {
         SceneObject* o = f.world.CreateObject("Burst");
         o->transform()->SetPosition({960, 540, 0});
         auto* ps = o->AddComponent<ParticleSystem>();
         // Leaves the single particle from Emit(1) as the one to be drawn. With no speed it stays
         // at the emitter, and its lifetime far outlasts the one frame.
         ps->playOnAwake = false;
         ps->startSpeed = 0;
         ps->startSize = 200;
         ps->startLifetime = 100;
         ps->startColor = Color::White();
         ps->SetSprite(Atlas(kBottomRow));
         ps->Emit(1);
     },
     {{{900, 600}, kBlue}, {{900, 480}, kBlue}, {{1020, 600}, kWhite}, {{1020, 480}, kWhite}, {{1080, 540}, kBg}}},
};

class SubRectDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SubRectDraws, ShowOnlyTheSpritesRect) {
    const DrawCase& c = GetParam();
    RenderFixture f(960, 540);
    // Has to be set before the frame is drawn, as the probes outside the shape expect kBg.
    f.camera->backgroundColor = {0, 0, 0, 1};
    c.build(f);
    f.Frame();
    for (const Probe& p : c.probes) {
        EXPECT_TRUE(Close(f.At(p.at.x, p.at.y), p.colour))
            << c.name << " at " << p.at.x << "," << p.at.y << ": got " << f.At(p.at.x, p.at.y) << ", want " << p.colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SubRectDraws, ::testing::ValuesIn(kDraws), [](const auto& info) {
    std::string n;
    // GoogleTest accepts only letters, digits and underscores here, so "native size" becomes
    // "native_size"; case names must stay distinct after that. The cast is needed because isalnum
    // is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// The first frame draws the sprite with its old rect, so anything kept from that drawing would
// show as green in the second. The ASSERT stops the test if the starting picture is already wrong.
TEST(SubRectTexture, AChangedRectIsDrawnFromTheNewArea) {
    RenderFixture f(960, 540);
    f.camera->backgroundColor = {0, 0, 0, 1};
    SpritePtr s = Atlas(kGreenCell);
    BoxImage(f, s);
    f.Frame();
    ASSERT_TRUE(Close(f.At(960, 440), kGreen)) << f.At(960, 440);
    s->SetTextureRect({0, 0, 20, 10});
    f.Frame();
    EXPECT_TRUE(Close(f.At(960, 440), kRed)) << f.At(960, 440);
}

}  // namespace
