/*
 * Loads sprites, JSON data and fonts through Assets, and sprite fields through scene files. The
 * fixture points the resource root at a folder of small files and afterwards restores it and trims
 * the sprite cache, so one test's sprites do not reach the next. Good files are checked by size
 * and by single pixels. Bad ones have to throw an error that names the path and the reason.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/assets/PreparedSprites.h"
#include "platform/core/World.h"
#include "BrindleSourceDir.h"

using namespace engine;

namespace {

// Points the asset root at the fixtures for one test.
struct AssetsFixture : ::testing::Test {
    // Filled when the fixture is constructed, which is before SetUp changes the root.
    std::filesystem::path saved = ResourcePath::Root();
    void SetUp() override { ResourcePath::SetRoot(BRINDLE_SOURCE_DIR "/tests/platform/assets/fixtures"); }
    void TearDown() override {
        ResourcePath::SetRoot(saved);
        // The test's own sprite pointers are gone by now, so trimming can drop what it loaded.
        Assets::TrimCache();
    }
    // Gives a pixel as 0xRRGGBBAA. It reads single bytes, so the result does not depend on the
    // machine's byte order, and it needs a surface with four bytes a pixel in the order R, G, B,
    // A. Rows are pitch bytes apart, which can be more than width * 4. Pixel (5, 5) starts at 5 *
    // pitch + 20.
    static Uint32 PixelAt(const Sprite& s, int x, int y) {
        const auto* p = static_cast<const Uint8*>(s.Surface()->pixels) + y * s.Surface()->pitch + x * 4;
        return (Uint32(p[0]) << 24) | (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | p[3];
    }
};

TEST_F(AssetsFixture, SvgAndPngLoadAtTheirPixelSizeAsRgba) {
    SpritePtr svg = Assets::LoadSprite("sprites/square");
    EXPECT_EQ(svg->NativeSize(), (Vector2{48, 32}));
    EXPECT_EQ(svg->Path(), "sprites/square");
    EXPECT_EQ(PixelAt(*svg, 5, 5), 0xff0000ffu);
    EXPECT_EQ(PixelAt(*svg, 40, 5), 0x00ff00ffu);
    SpritePtr png = Assets::LoadSprite("sprites/dot");
    EXPECT_EQ(png->NativeSize(), (Vector2{5, 7}));
    // Red 10, green 20, blue 30 and full alpha: four different values, so swapped channels would
    // show.
    EXPECT_EQ(PixelAt(*png, 2, 3), 0x0a141effu);
    EXPECT_FALSE(png->HasBorder());
}

TEST_F(AssetsFixture, SpritesAreDecodedOnceAndSharedUntilNothingHoldsThem) {
    SpritePtr a = Assets::LoadSprite("sprites/square");
    SpritePtr b = Assets::LoadSprite("sprites/square");
    EXPECT_EQ(a.get(), b.get());
    // Counted while a and b still hold the sprite. Letting go of both makes it free to drop, and
    // the trim then takes exactly one away. That only works if no other unheld sprite is in the
    // cache, which the trim in TearDown sees to.
    size_t n = Assets::CachedSpriteCount();
    a.reset();
    b.reset();
    Assets::TrimCache();
    EXPECT_EQ(Assets::CachedSpriteCount(), n - 1);
}

TEST_F(AssetsFixture, ABorderFileBesideASpriteGivesItsNineSliceBorder) {
    EXPECT_EQ(Assets::LoadSprite("sprites/panel")->Border(), (Vector4{8, 6, 8, 6}));
}

struct BadAsset {
    const char* path;
    const char* mustSay;
};

// Joins the asset root of the fixture with a parameter, so each case is a test with its own SetUp
// and TearDown.
class BadSprites : public AssetsFixture, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadSprites, FailWithAnAssetErrorNamingThePathAndTheFault) {
    const BadAsset& c = GetParam();
    try {
        Assets::LoadSprite(c.path);
        // FAIL leaves the test at once, so the second load below only runs after the first has
        // thrown.
        FAIL() << c.path << " loaded";
    } catch (const AssetError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find(c.path), std::string::npos) << m;
        EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
    }
    EXPECT_THROW(Assets::LoadSprite(c.path), AssetError) << "a failure is not cached as a success";
}

// The last path starts with "..", and it has to fail although "sprites/square" loads.
INSTANTIATE_TEST_SUITE_P(Cases, BadSprites,
                         ::testing::Values(BadAsset{"sprites/nothing", "no sprites/nothing.svg or .png"},
                                           BadAsset{"sprites/broken", "cannot decode"},
                                           BadAsset{"sprites/garbage", "cannot decode"},
                                           BadAsset{"sprites/badborder", "four numbers"},
                                           BadAsset{"sprites/badmeta", "unknown member \"pivot\""},
                                           BadAsset{"../sprites/square", "sprites/square"}));

// Pictures decoded ahead on a worker load as the same sprite, and a picture
// that cannot be decoded fails its load the same way.
TEST_F(AssetsFixture, APreparedSpriteLoadsTheSameAndItsFailureComesWithItsLoad) {
    // Starting the same path again must do no harm.
    PreparedSprites::Start("sprites/square");
    PreparedSprites::Start("sprites/square");  // once is enough
    PreparedSprites::Start("sprites/broken");
    PreparedSprites::Start("sprites/dot");      // not an SVG: loaded as ever
    PreparedSprites::Start("sprites/nothing");  // missing: its load says so
    // Nothing here waits for the worker, so the load has to give the right sprite whether the
    // picture is ready or not.
    SpritePtr square = Assets::LoadSprite("sprites/square");
    EXPECT_EQ(square->NativeSize(), (Vector2{48, 32}));
    EXPECT_EQ(PixelAt(*square, 5, 5), 0xff0000ffu);
    EXPECT_EQ(PixelAt(*square, 40, 5), 0x00ff00ffu);
    EXPECT_EQ(PixelAt(*Assets::LoadSprite("sprites/dot"), 2, 3), 0x0a141effu);
    // A prepared picture is handed out once. The load above has used it, so none is left to take.
    EXPECT_EQ(PreparedSprites::Take("sprites/square"), nullptr) << "taken by the load";
    for (const char* path : {"sprites/broken", "sprites/nothing"}) {
        try {
            Assets::LoadSprite(path);
            FAIL() << path << " loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetsFixture, JsonDataLoadsAndMalformedDataSaysWhere) {
    EXPECT_EQ(Assets::LoadJson("data/levels")["levels"].size(), 3u);
    try {
        Assets::LoadJson("data/truncated");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("data/truncated"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Assets::LoadJson("data/missing"), AssetError);
}

TEST(Fonts, TheDefaultFontIsFoundAndUnknownOnesSayHowToFixIt) {
    auto file = Assets::FindFont("NanumGothic");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_EQ(file.filename(), "NanumGothic.ttf");
    // An empty name gives the default font, while a name that is not known is an error and not
    // quietly replaced by it.
    EXPECT_EQ(Assets::FindFont("").filename(), "NanumGothic.ttf");
    EXPECT_EQ(Assets::FindFont("NanumGothicBold").filename(), "NanumGothicBold.ttf");
    try {
        Assets::FindFont("NoSuchFontFamilyAnywhere");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchFontFamilyAnywhere"), std::string::npos);
        // The message has to name the font package as well as the font, so the reader knows what
        // to install.
        EXPECT_NE(std::string(e.what()).find("fonts-nanum"), std::string::npos);
    }
    // A name with a slash that leads nowhere throws too.
    EXPECT_THROW(Assets::FindFont("fonts/missing"), AssetError);
}

// A component with a sprite field, read from a scene.
class Badge : public Component {
    BRINDLE_COMPONENT(Badge, Component)
public:
    SpritePtr icon;
    // Names the field for whatever visitor is passed in. It is all the class says about icon, and
    // the test below sees the field read from a scene, dumped and copied.
    template <class V>
    void Reflect(V& v) {
        v.Field("icon", icon);
    }
};
BRINDLE_REGISTER(Badge)

TEST_F(AssetsFixture, SpriteFieldsAreResourcesPathsInSceneFiles) {
    // The process id in the file name keeps test programs running at the same time apart. The bad
    // cases use one name, so each overwrites or replaces the file of the case before.
    auto write = [](const std::string& name, const std::string& json) {
        auto f = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".json");
        std::ofstream(f) << json;
        return f;
    };
    auto good = write(
        "badge_ok", R"({"objects": [{"id": 1, "name": "B", "components": [{"type": "Badge", "icon": "sprites/square"}]},
                                                  {"id": 2, "name": "None", "components": [{"type": "Badge", "icon": null}]}]})");
    World world;
    world.LoadSceneNow(good.string());
    Badge* b = world.Find("B")->GetComponent<Badge>();
    ASSERT_TRUE(b->icon);
    EXPECT_EQ(b->icon->NativeSize(), (Vector2{48, 32}));
    EXPECT_FALSE(world.Find("None")->GetComponent<Badge>()->icon);
    // The dump holds the path the sprite was loaded from, so the scene can be written out and
    // loaded again.
    EXPECT_EQ(world.Dump(*world.Find("B"))["components"][0]["icon"], "sprites/square");
    SceneObject* copy = world.Instantiate(*world.Find("B"));
    // Copying an object shares the sprite and does not decode the picture again.
    EXPECT_EQ(copy->GetComponent<Badge>()->icon.get(), b->icon.get());

    // value is raw JSON put after "icon":, so a path brings its own quotes and 42 has none.
    struct {
        const char* value;
        const char* mustSay;
    } bad[] = {{"\"sprites/nothing\"", "sprites/nothing"}, {"42", "expected a sprite path"}};
    for (auto& c : bad) {
        auto f = write("badge_bad",
                       std::string(R"({"objects": [{"id": 1, "name": "B", "components": [{"type": "Badge", "icon": )") +
                           c.value + "}]}]}");
        World w;
        try {
            w.LoadSceneNow(f.string());
            ADD_FAILURE() << c.value << " loaded";
        } catch (const SceneError& e) {
            // A sprite that does not load reaches the caller as a SceneError. It has to name the
            // field and the object as well as the cause, since the path alone would not say where
            // in the scene to look.
            std::string m = e.what();
            EXPECT_NE(m.find("icon"), std::string::npos) << m;
            EXPECT_NE(m.find("'B'"), std::string::npos) << m;
            EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
        }
        std::filesystem::remove(f);
    }
    std::filesystem::remove(good);
}

}  // namespace
