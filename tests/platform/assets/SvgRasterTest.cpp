/*
 * Checks that a rasterized SVG is kept in a disk cache under a key made from its text, and that
 * the cache never changes what a load returns. Each test writes a picture into a fresh folder,
 * loads it through SvgRaster::Load and compares two sampled pixels, while the cache's counters
 * tell whether those pixels were stored, read back or rejected. Damaged or impossible entries are
 * planted under the same key to show that they are thrown out and made again. The counters add up
 * over the life of one DiskCache, so later checks compare against a value taken just before.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/assets/SvgRaster.h"
#include "platform/core/ResourcePath.h"
#include "platform/runtime/DiskCache.h"
#include "platform/runtime/Log.h"

using namespace engine;

namespace {

// Green is painted over the right half of the red, so columns 0 to 23 are red and 24 to 47 green.
constexpr const char* kTwoHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="32">
  <rect x="0" y="0" width="48" height="32" fill="#ff0000"/>
  <rect x="24" y="0" width="24" height="32" fill="#00ff00"/>
</svg>)";

// An SVG file and a cache, each in a fresh folder.
struct RasterCache : ::testing::Test {
    std::filesystem::path dir;
    std::filesystem::path svg;
    std::unique_ptr<DiskCache> cache;
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/brindle-raster-XXXXXX";
        dir = ::mkdtemp(tmpl);
        svg = dir / "picture.svg";
        Write(kTwoHalves);
        cache = std::make_unique<DiskCache>(dir / "cache");
    }
    void TearDown() override {
        // With an error code, remove_all does not throw when the cleanup fails.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next load reads it.
    void Write(const std::string& text) const { std::ofstream(svg, std::ios::binary | std::ios::trunc) << text; }
    // The RGBA of a pixel of a fresh load, with the picture's size.
    struct Loaded {
        int w = 0, h = 0;
        std::array<Uint8, 4> left{}, right{};
    };
    // Samples row 5 at columns 5 and 40, one in each half, so the picture must be at least 41
    // pixels wide and 6 high.
    Loaded Load() const {
        SDL_Surface* s = SvgRaster::Load(svg, "sprites/picture", *cache);
        Loaded out{s->w, s->h, {}, {}};
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
        // Rows are pitch bytes apart, which may be more than width × 4; within a row each pixel
        // takes 4 bytes.
        const auto* row = static_cast<const Uint8*>(s->pixels) + 5 * s->pitch;
        std::copy(row + 5 * 4, row + 5 * 4 + 4, out.left.begin());
        std::copy(row + 40 * 4, row + 40 * 4 + 4, out.right.begin());
        SDL_FreeSurface(s);
        return out;
    }
    static constexpr std::array<Uint8, 4> kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
};

TEST_F(RasterCache, TheFirstLoadRasterizesAndStoresTheNextReadsTheSamePixels) {
    Loaded first = Load();
    EXPECT_EQ(cache->Statistics().stored, 1);
    EXPECT_EQ(cache->Statistics().hits, 0);
    Loaded second = Load();
    EXPECT_EQ(cache->Statistics().hits, 1);
    EXPECT_EQ(cache->Statistics().stored, 1);
    for (const Loaded& l : {first, second}) {
        EXPECT_EQ(l.w, 48);
        EXPECT_EQ(l.h, 32);
        EXPECT_EQ(l.left, kRed);
        EXPECT_EQ(l.right, kGreen);
    }
}

TEST_F(RasterCache, AnEditedPictureIsRasterizedAgainNotReadStale) {
    Load();
    std::string edited = kTwoHalves;
    // The new colour is as long as the old, so the file keeps its size and only its content tells
    // the two pictures apart.
    edited.replace(edited.find("#00ff00"), 7, "#0000ff");
    Write(edited);
    EXPECT_EQ(Load().right, kBlue);
    EXPECT_EQ(cache->Statistics().hits, 0);
    // Back to the first text: its entry is still good.
    Write(kTwoHalves);
    EXPECT_EQ(Load().right, kGreen);
    EXPECT_EQ(cache->Statistics().hits, 1);
}

TEST_F(RasterCache, DamagedPixelsOrAWrongSizeAreRasterizedAgainAndTheEntryReplaced) {
    // Load looks its entry up under this same key, so whatever is stored here is what it finds.
    const std::string key = SvgRaster::KeyOf(kTwoHalves);
    struct Case {
        const char* what;
        std::array<std::byte, 8> size;  // width, height (little-endian)
        std::size_t pixelBytes;
        bool flipAfterStore;
    };
    // Lowest byte first: 48 becomes 30 00 00 00 in hex.
    auto size = [](std::uint32_t w, std::uint32_t h) {
        std::array<std::byte, 8> b{};
        for (int i = 0; i < 4; ++i) {
            b[std::size_t(i)] = std::byte((w >> (8 * i)) & 0xFF);
            b[std::size_t(4 + i)] = std::byte((h >> (8 * i)) & 0xFF);
        }
        return b;
    };
    // A 48 × 32 picture needs 6144 bytes of pixels and 48 × 33 needs 6336; the huge size would
    // need 2^62, with 16 present.
    const Case cases[] = {
        {"a pixel flipped on disk", size(48, 32), 48 * 32 * 4, true},
        {"a size that its pixels do not fill", size(48, 33), 48 * 32 * 4, false},
        {"a zero size", size(0, 32), 0, false},
        {"a huge size", size(1u << 30, 1u << 30), 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This filler is neither red nor green, so planted pixels that got through would fail the
        // colour checks.
        std::vector<std::byte> pixels(c.pixelBytes, std::byte{0x7f});
        ASSERT_TRUE(cache->Store(key, {std::span<const std::byte>(c.size), pixels}));
        if (c.flipAfterStore) {
            // Opening for both reading and writing keeps the rest of the file; the stream closes
            // with this block, before the load.
            std::fstream f(cache->FileFor(key), std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(-100, std::ios::end);
            f.put('\x01');
        }
        int rejected = cache->Statistics().rejected;
        Log::SetQuiet(true);
        Loaded l = Load();
        Log::SetQuiet(false);
        EXPECT_EQ(cache->Statistics().rejected, rejected + 1);
        EXPECT_EQ(l.w, 48);
        EXPECT_EQ(l.h, 32);
        EXPECT_EQ(l.left, kRed);
        EXPECT_EQ(l.right, kGreen);
        int hits = cache->Statistics().hits;
        EXPECT_EQ(Load().right, kGreen);
        EXPECT_EQ(cache->Statistics().hits, hits + 1) << "the entry was made again";
    }
}

TEST_F(RasterCache, TheCachedSizeIsReadWithoutPixelsOnlyFromAnEntryItsPixelsCouldFill) {
    int w = 0, h = 0;
    EXPECT_FALSE(SvgRaster::CachedSize(kTwoHalves, *cache, w, h)) << "nothing cached yet";
    Load();
    ASSERT_TRUE(SvgRaster::CachedSize(kTwoHalves, *cache, w, h));
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 32);
    // An entry cut short claims a size its pixels do not fill: no size, and the entry goes.
    std::filesystem::resize_file(cache->FileFor(SvgRaster::KeyOf(kTwoHalves)), 64);
    Log::SetQuiet(true);
    EXPECT_FALSE(SvgRaster::CachedSize(kTwoHalves, *cache, w, h));
    Log::SetQuiet(false);
    EXPECT_EQ(Load().right, kGreen);
}

TEST_F(RasterCache, WithoutAWritableCacheEveryLoadStillGivesThePicture) {
    // A plain file in the place of a parent folder makes creating the cache folder fail, whatever
    // the user's permissions.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    cache = std::make_unique<DiskCache>(dir / "blocker" / "cache");
    Log::SetQuiet(true);
    Loaded a = Load(), b = Load();
    Log::SetQuiet(false);
    EXPECT_EQ(a.right, kGreen);
    EXPECT_EQ(b.right, kGreen);
    EXPECT_EQ(cache->Statistics().storeFailures, 2);
}

TEST_F(RasterCache, AnUndecodableFileIsAnAssetErrorNamingTheSpriteAndIsNotCached) {
    Write("no picture here");
    // The second round shows that a failed load leaves nothing behind that a later one could take
    // for a picture.
    for (int i = 0; i < 2; ++i) {
        try {
            SDL_FreeSurface(SvgRaster::Load(svg, "sprites/picture", *cache));
            FAIL() << "a broken SVG loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("sprites/picture"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(cache->Statistics().stored, 0);
}

}  // namespace
