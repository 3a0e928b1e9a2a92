/*
 * Checks sprites that show only a part of their picture, as given by a "rect" in a .sprite.json
 * file beside it. The fixture builds a temporary asset root, and Write puts the same four-coloured
 * picture there under any name with a side file of the test's choice. Each test then loads it
 * through Assets and checks sizes and pixels, or the error. The last test sets a rect in code,
 * with no files at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <fstream>

#include "platform/assets/Assets.h"

using namespace engine;

namespace {

// A 40 x 20 picture of four 20 x 10 quarters: red top-left, green top-right,
// blue bottom-left, white bottom-right.
const char* kAtlas = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="10" fill="#ff0000"/>
  <rect x="20" y="0" width="20" height="10" fill="#00ff00"/>
  <rect x="0" y="10" width="20" height="10" fill="#0000ff"/>
  <rect x="20" y="10" width="20" height="10" fill="#ffffff"/>
</svg>)";

// An asset root in the temp folder holding the atlas under several names, each
// with its own side file.
struct AtlasFixture : ::testing::Test {
    std::filesystem::path saved = ResourcePath::Root();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brindle_atlas_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(root / "sprites");
        ResourcePath::SetRoot(root);
    }
    // The usual root comes back first and the files go last, so the root is not left on a deleted
    // folder. The trim drops the atlas sprites, so a later test that uses the same name reads its
    // own file.
    void TearDown() override {
        ResourcePath::SetRoot(saved);
        Assets::TrimCache();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& meta) {
        std::ofstream(root / "sprites" / (name + ".svg")) << kAtlas;
        // With an empty meta there is no side file, and the sprite covers the whole picture.
        if (!meta.empty()) std::ofstream(root / "sprites" / (name + ".sprite.json")) << meta;
    }
    // Gives 0xRRGGBBAA from a surface with four bytes a pixel in the order R, G, B, A. It steps by
    // pitch because rows can be padded.
    static Uint32 Pixel(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return (Uint32(p[0]) << 24) | (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | p[3];
    }
};

TEST_F(AtlasFixture, ARectMakesTheSpriteThatPartOfItsPicture) {
    Write("whole", "");
    Write("green", R"({"rect": [20, 0, 20, 10]})");
    Write("strip", R"({"rect": [0, 10, 40, 10], "border": [2, 0, 2, 0]})");
    SpritePtr whole = Assets::LoadSprite("sprites/whole");
    EXPECT_EQ(whole->NativeSize(), (Vector2{40, 20}));
    EXPECT_TRUE(whole->CoversPicture());

    SpritePtr green = Assets::LoadSprite("sprites/green");
    EXPECT_EQ(green->NativeSize(), (Vector2{20, 10}));
    EXPECT_EQ(green->TextureRect(), (Sprite::PixelRect{20, 0, 20, 10}));
    // The texture keeps the size of the whole picture, 40 x 20, while NativeSize follows the rect.
    EXPECT_EQ(green->TextureWidth(), 40);
    EXPECT_EQ(green->TextureHeight(), 20);
    EXPECT_FALSE(green->CoversPicture());

    SpritePtr strip = Assets::LoadSprite("sprites/strip");
    EXPECT_EQ(strip->NativeSize(), (Vector2{40, 10}));
    EXPECT_EQ(strip->Border(), (Vector4{2, 0, 2, 0}));
    // The copy of the rect's pixels: blue on the left, white on the right.
    SDL_Surface* copy = strip->CopyRectPixels();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->w, 40);
    EXPECT_EQ(copy->h, 10);
    // Pixel (0, 0) of the copy is (0, 10) in the picture, in the blue quarter, and (39, 9) is (39,
    // 19), in the white one. A copy that ignored the rect would start with red.
    EXPECT_EQ(Pixel(copy, 0, 0), 0x0000ffffu);
    EXPECT_EQ(Pixel(copy, 39, 9), 0xffffffffu);
    SDL_FreeSurface(copy);
}

struct BadRect {
    const char* meta;
    const char* mustSay;
};

TEST_F(AtlasFixture, SideFileTheParserRejectsFailsWithThePlace) {
    // 1e400 is too large for a double and the 300 open arrays are too deep. 1e300 is a valid
    // double but far above the largest float, about 3.4e38, and it has to fail as well.
    for (const std::string& meta :
         {std::string("{\"border\":\n[1e400, 0, 0, 0]}"), std::string(300, '[') + std::string(300, ']'),
          std::string("{\"border\": [1e300, 0, 0, 0]}")}) {
        Write("cell", meta);
        try {
            Assets::LoadSprite("sprites/cell");
            ADD_FAILURE() << meta << " loaded";
        } catch (const AssetError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("cell.sprite.json"), std::string::npos) << m;
        }
        // The next text is written under the same name, so nothing of this load may stay in the
        // cache.
        Assets::TrimCache();
    }
}

class BadRects : public AtlasFixture, public ::testing::WithParamInterface<BadRect> {};

TEST_P(BadRects, FailNamingTheSideFileAndTheField) {
    const BadRect& c = GetParam();
    // The picture is good in each case, so only the side file can make the load fail.
    Write("cell", c.meta);
    try {
        Assets::LoadSprite("sprites/cell");
        FAIL() << c.meta << " loaded";
    } catch (const AssetError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("sprites/cell"), std::string::npos) << m;
        // Both the sprite and its side file are named, because the fault is in the .sprite.json
        // and not in the picture.
        EXPECT_NE(m.find("cell.sprite.json"), std::string::npos) << m;
        EXPECT_NE(m.find("\"rect\""), std::string::npos) << m;
        EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
    }
    // This is an exact count, so it also needs the cache to be empty when the test starts.
    EXPECT_EQ(Assets::CachedSpriteCount(), 0u) << "a bad sprite is not cached";
}

// A rect has to end inside the picture: 30 + 20 = 50 is over 40, and 15 + 10 = 25 is over 20. With
// 2147483647 twice, x + width would wrap to -2 in a 32-bit int and seem to fit, so the check has
// to hold for such sums too. Three numbers, a fraction and a text are refused for their form.
INSTANTIATE_TEST_SUITE_P(Cases, BadRects,
                         ::testing::Values(BadRect{R"({"rect": [30, 0, 20, 10]})", "inside the 40 x 20 picture"},
                                           BadRect{R"({"rect": [0, 15, 10, 10]})", "inside the 40 x 20 picture"},
                                           BadRect{R"({"rect": [-1, 0, 10, 10]})", "inside the 40 x 20 picture"},
                                           BadRect{R"({"rect": [0, 0, 0, 10]})", "size above 0"},
                                           BadRect{R"({"rect": [2147483647, 0, 2147483647, 10]})", "inside"},
                                           BadRect{R"({"rect": [0, 0, 10]})", "[x, y, width, height]"},
                                           BadRect{R"({"rect": [0, 0, 10.5, 10]})", "whole numbers"},
                                           BadRect{R"({"rect": "all"})", "whole numbers"}));

TEST(SpriteRect, SettingItInCodeChecksThePictureToo) {
    auto sprite =
        std::make_shared<Sprite>("generated", SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
    // 4 + 5 = 9 goes one pixel past the width of 8. In code this is a std::out_of_range, while a
    // side file gives an AssetError.
    EXPECT_THROW(sprite->SetTextureRect({4, 0, 5, 4}), std::out_of_range);
    EXPECT_THROW(sprite->SetTextureRect({0, 0, 8, 0}), std::out_of_range);
    EXPECT_EQ(sprite->NativeSize(), (Vector2{8, 4})) << "a refused rect changes nothing";
    // 4 + 4 = 8 and 2 + 2 = 4 end exactly on the picture's edges, which is still allowed.
    sprite->SetTextureRect({4, 2, 4, 2});
    EXPECT_EQ(sprite->NativeSize(), (Vector2{4, 2}));
}

}  // namespace
