/*
 * Draws labels through the render fixture and judges them by the pixels that come back. A test
 * places a Text in a known rectangle, calls Frame, then reads regions of the drawn frame, so a
 * changed field needs another Frame before its pixels are read. Expectations are ink counts, shape
 * comparisons and colours, not stored images. Label rectangles and pixel reads share one
 * coordinate system whose y grows upwards, so a larger y is nearer the top.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "RenderTestUtil.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace rendertest;

namespace {

struct TextFixture : RenderFixture, ::testing::Test {
    TextFixture() : RenderFixture(1920, 1080) {}
    // The call to Rect is the fixture's helper, which is why the type is spelled engine::Rect
    // here. Callers adjust further fields on the returned component before the next Frame draws
    // it.
    Text* Label(const std::string& name, engine::Rect r, const std::string& s, int size = 80) {
        Text* t = Rect(name, nullptr, r)->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        t->SetColor(Color::White());
        return t;
    }
    // The ink of a region: the lit pixels as a bit pattern, and how many there are.
    std::vector<bool> Ink(engine::Rect r, int& count) const {
        std::vector<bool> out;
        count = 0;
        // Bounds are truncated to whole pixels and the far edges are left out; the half added
        // below samples pixel centres. The row-by-row order makes two patterns comparable with ==
        // when their regions have the same size.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
                Rgba p = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Tests the red channel alone, so white and red text both count as ink.
                bool lit = p.r > 128;
                out.push_back(lit);
                count += lit;
            }
        }
        return out;
    }
};

TEST_F(TextFixture, HangulRendersRealGlyphsWithTheInstalledFont) {
    // The font has the syllables; a private-use character it lacks draws its "missing" box.
    TTF_Font* font = target->Texts().Font("NanumGothic", 80);
    ASSERT_NE(font, nullptr);
    for (Uint32 cp : {0xAC00u, 0xB098u, 0xD55Cu, 0x41u}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
    EXPECT_FALSE(TTF_GlyphIsProvided32(font, 0xE000));

    // Equal sizes at whole-pixel positions let the same glyph give the same bit pattern in each
    // box.
    const engine::Rect boxes[] = {
        {100, 700, 200, 200}, {400, 700, 200, 200}, {700, 700, 200, 200}, {1000, 700, 200, 200}};
    Label("Ga", boxes[0], "가");
    Label("Na", boxes[1], "나");
    Label("Missing1", boxes[2], "\xEE\x80\x80");  // U+E000
    Label("Missing2", boxes[3], "\xEE\x80\x81");  // U+E001
    Frame();
    int ga = 0, na = 0, m1 = 0, m2 = 0;
    auto inkGa = Ink(boxes[0], ga), inkNa = Ink(boxes[1], na), inkM1 = Ink(boxes[2], m1), inkM2 = Ink(boxes[3], m2);
    EXPECT_GT(ga, 300) << "가 drew nothing";
    EXPECT_GT(na, 300) << "나 drew nothing";
    EXPECT_NE(inkGa, inkNa) << "two syllables drew the same shape";
    // Missing glyphs all look alike (the box); real syllables do not look like it.
    EXPECT_EQ(inkM1, inkM2);
    EXPECT_NE(inkGa, inkM1);
}

TEST_F(TextFixture, MixedKoreanAndEnglishLinesAlignInTheirRect) {
    struct {
        TextAnchor anchor;
        bool inkLeft, inkRight, inkTop, inkBottom;
    } cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, false, false, false, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (auto& c : cases) {
        Text* t = Label("Line", {200, 200, 1200, 600}, "Hi 안녕", 60);
        t->alignment = c.anchor;
        Frame();
        int n = 0;
        Ink({200, 200, 1200, 600}, n);
        EXPECT_GT(n, 200);
        // The strips are the outer 300 pixels at the sides and the outer 150 at the top and
        // bottom. A centred line stays out of the side strips while it is narrower than 600
        // pixels, the span from x 500 to 1100.
        int left = 0, right = 0, top = 0, bottom = 0;
        Ink({200, 200, 300, 600}, left);
        Ink({1100, 200, 300, 600}, right);
        Ink({200, 650, 1200, 150}, top);
        Ink({200, 200, 1200, 150}, bottom);
        EXPECT_EQ(left > 0, c.inkLeft) << static_cast<int>(c.anchor);
        EXPECT_EQ(right > 0, c.inkRight) << static_cast<int>(c.anchor);
        EXPECT_EQ(top > 0, c.inkTop) << static_cast<int>(c.anchor);
        EXPECT_EQ(bottom > 0, c.inkBottom) << static_cast<int>(c.anchor);
        // Without removing the label and drawing again, its ink would add to that of the next
        // anchor.
        world.Destroy(t->gameObject());
        Frame();
    }
}

TEST_F(TextFixture, LongTextWrapsInsideItsWidthAndTakesItsColour) {
    Text* t = Label("Para", {100, 100, 500, 800}, "one two three four five six seven eight nine ten", 60);
    t->SetColor(Color::Red());
    Frame();
    int outside = 0, inside = 0;
    Ink({620, 100, 1000, 800}, outside);
    EXPECT_EQ(outside, 0) << "text ran out of its rect";
    // Several lines: ink in the upper and the lower part of the top 400 pixels.
    Ink({100, 840, 500, 60}, inside);
    EXPECT_GT(inside, 0);
    Ink({100, 600, 500, 120}, inside);
    EXPECT_GT(inside, 0);
    // Blue stands for "nothing found yet"; the column scan ends once a strongly red pixel replaces
    // it. The tight limits skip blended glyph edges, and if nothing matches, blue remains and the
    // check below fails.
    Rgba seen = kBlue;
    for (int x = 100; x < 600 && seen == kBlue; ++x) {
        for (int y = 840; y < 900; ++y) {
            Rgba p = At(static_cast<float>(x), static_cast<float>(y));
            if (p.r > 250 && p.g < 5) seen = p;
        }
    }
    EXPECT_TRUE(Close(seen, kRed)) << seen;

    // Left to overflow, the same text is one line running out of the rect.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    Frame();
    Ink({620, 840, 1000, 60}, outside);
    EXPECT_GT(outside, 0);
    Ink({100, 600, 500, 120}, inside);
    EXPECT_EQ(inside, 0);
}

// An outline draws its colour around the glyphs, under them, and fades with the
// text; without one nothing of its colour is drawn.
TEST_F(TextFixture, AnOutlineRingsTheGlyphsAndFadesWithTheText) {
    const engine::Rect box{300, 300, 600, 300};
    // Looks at every second pixel both ways, a quarter of the box, so the counts are samples and
    // not pixels. The flag picks the tally returned: reddish samples when true, near-white ones
    // when false.
    auto count = [&](bool outline) {
        int n = 0, white = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); y += 2) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); x += 2) {
                Rgba p = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                n += p.r > 160 && p.g < 60 && p.b < 60;
                white += p.r > 200 && p.g > 200 && p.b > 200;
            }
        }
        return outline ? n : white;
    };
    Text* t = Label("Number", box, "1234", 120);
    t->alignment = TextAnchor::MiddleCenter;
    Frame();
    EXPECT_EQ(count(true), 0);
    const int glyphs = count(false);
    ASSERT_GT(glyphs, 100);

    t->outlineWidth = 6;
    t->outlineColor = Color(1, 0, 0, 1);
    Frame();
    // The limits scale with the plain text's count: 400 white samples would ask for more than 100
    // red ones and let the white count move by at most 40.
    EXPECT_GT(count(true), glyphs / 4) << "a ring of the outline's colour";
    EXPECT_NEAR(count(false), glyphs, glyphs / 10) << "the glyphs stay on top, in their colour";

    // The outline's own alpha stays 1, so a red count of zero shows that the text's alpha fades
    // it.
    t->SetColor(Color(1, 1, 1, 0));
    Frame();
    EXPECT_EQ(count(true), 0) << "a transparent text has a transparent outline";
}

TEST_F(TextFixture, TextsAreRenderedOnceAndFreedWhenNoLongerDrawn) {
    Text* t = Label("Counter", {100, 100, 800, 100}, "0");
    Frame();
    size_t base = target->Texts().Size();
    Frame();
    EXPECT_EQ(target->Texts().Size(), base);
    // Keeping a text for each of the 300 strings would break the limit of 160, which lets unused
    // texts linger for a while but demands that old ones go.
    for (int i = 1; i <= 300; ++i) {
        t->text = std::to_string(i);
        loop.Step();
    }
    EXPECT_LT(target->Texts().Size(), base + 160u) << "old texts are kept forever";
}

TEST_F(TextFixture, AMissingFontIsReportedOnceByNameAndTheRestStillDraws) {
    Log::SetQuiet(true);
    LogCapture log;
    Text* t = Label("Broken", {100, 100, 800, 100}, "hello");
    t->font = "NoSuchFontFamilyAnywhere";
    Image* img = Rect("Box", nullptr, {1000, 100, 100, 100})->gameObject()->AddComponent<Image>();
    img->SetColor(Color::Green());
    Frame();
    Frame();
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count("font 'NoSuchFontFamilyAnywhere'"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Canvas/Broken")) << log.Text();
    EXPECT_TRUE(Close(At(1050, 150), kGreen));
}

TEST_F(TextFixture, ScreenshotsAreThePngOfTheDrawnFrame) {
    Label("Hello", {100, 100, 800, 200}, "안녕 Brindle");
    auto file = std::filesystem::temp_directory_path() / ("brindle_shot_" + std::to_string(::getpid()) + ".png");
    // At 60 frames a second this time falls on the second frame, hence the check between the two
    // calls.
    render.ScreenshotAt(2.0 / 60, file.string());
    Frame();
    EXPECT_FALSE(std::filesystem::exists(file)) << "taken a frame early";
    Frame();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(render.PendingScreenshots(), 0u);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, frame->w);
    ASSERT_EQ(rgba->h, frame->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Goes row by row since the two surfaces may pad their rows differently; the conversion
        // above gives the four bytes per pixel that this length assumes.
        ASSERT_EQ(0, memcmp(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<Uint8*>(frame->pixels) + y * frame->pitch, static_cast<size_t>(rgba->w) * 4))
            << "row " << y;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);

    // A time of 0 has already passed, so the shot is due on the next frame, and saving into a
    // missing directory must fail. Exactly one failure also shows that the first shot recorded
    // none.
    render.ScreenshotAt(0, "/no/such/dir/shot.png");
    Log::SetQuiet(true);
    Frame();
    Log::SetQuiet(false);
    ASSERT_EQ(render.Failures().size(), 1u);
    EXPECT_NE(render.Failures()[0].find("/no/such/dir/shot.png"), std::string::npos);
}

}  // namespace
