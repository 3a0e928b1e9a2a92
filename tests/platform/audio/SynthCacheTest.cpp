/*
 * Checks that rendered sound samples are kept on disk and reused, and that a clip puts off
 * rendering until something needs its samples. The disk tests go through a key made from the
 * definition's text and watch the cache's counters to tell a read from a fresh rendering. The clip
 * tests load the same definition as an asset. In both, the samples must equal a direct rendering.
 * The clip cache and the audio system are shared by the whole process, so the clip tests reset
 * them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundDefinition.h"
#include "platform/audio/SynthCache.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/runtime/DiskCache.h"
#include "platform/runtime/Log.h"
#include "tests/platform/audio/AudioTestUtil.h"

namespace engine {
namespace {

constexpr const char* kBlip =
    R"({"kind": "effect", "wave": "noise", "frequency": 660, "sustain": 0.05, "decay": 0.1, "volume": 0.4})";

// The reference result, made without the disk cache or a clip. It can be compared exactly because
// the same definition renders to the same noise each time.
std::vector<std::int16_t> Rendered(const std::string& text) {
    return AudioClip::ToPcm(Synthesizer::Render(ParseSoundDefinition(text, "blip.json")));
}

// A sound cache in a fresh folder.
struct SoundCache : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<DiskCache> cache;
    void SetUp() override {
        char tmpl[] = "/tmp/brindle-sounds-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so the template has to be a
        // writable array and not a pointer to a literal.
        dir = ::mkdtemp(tmpl);
        cache = std::make_unique<DiskCache>(dir);
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed cleanup cannot end the test
        // run.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The key comes from the raw text and the samples from its parsed form, so an edit to the text
    // leads to another entry.
    std::vector<std::int16_t> Samples(const std::string& text) const {
        return SynthCache::Samples(ParseSoundDefinition(text, "blip.json"), SynthCache::KeyOf(text), *cache);
    }
};

TEST_F(SoundCache, TheFirstNeedSynthesizesAndStoresLaterOnesReadTheSameSamples) {
    const auto want = Rendered(kBlip);
    // Without this, two empty results would compare equal and the test would prove nothing.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(Samples(kBlip), want);
    EXPECT_EQ(cache->Statistics().stored, 1);
    EXPECT_EQ(Samples(kBlip), want);
    EXPECT_EQ(cache->Statistics().hits, 1);
    // An edited definition is synthesized anew, not read from the old entry.
    std::string edited = kBlip;
    edited.replace(edited.find("660"), 3, "440");
    EXPECT_EQ(Samples(edited), Rendered(edited));
    EXPECT_NE(Rendered(edited), want);
    EXPECT_EQ(cache->Statistics().hits, 1);
}

// Each case puts a bad entry under the right key, and the samples must still come out correct. The
// first read replaces the entry and the second must be a hit, so each case adds exactly one
// rejection.
TEST_F(SoundCache, AnEntryOfTheWrongLengthOrWithDamagedSamplesIsSynthesizedAgain) {
    const auto want = Rendered(kBlip);
    const std::string key = SynthCache::KeyOf(kBlip);
    struct Case {
        const char* what;
        std::vector<std::int16_t> stored;
        bool flip;
    };
    std::vector<std::int16_t> shorter(want.begin(), want.end() - 1);
    const Case cases[] = {{"one sample short", shorter, false},
                          {"one sample more",
                           [&] {
                               auto v = want;
                               v.push_back(0);
                               return v;
                           }(),
                           false},
                          {"a sample flipped on disk", want, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(cache->Store(key, {std::as_bytes(std::span(c.stored))}));
        if (c.flip) {
            // Opening for both reading and writing keeps the existing content; writing alone would
            // empty the file. The size stays the same, so only a check of the content can notice
            // this change. The stream closes at the end of this block, before the cache reads the
            // file.
            std::fstream f(cache->FileFor(key), std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(-64, std::ios::end);
            f.put('\x55');
        }
        Log::SetQuiet(true);
        EXPECT_EQ(Samples(kBlip), want);
        Log::SetQuiet(false);
        // Taken after the repair, so the comparison below counts the second read alone.
        int hits = cache->Statistics().hits;
        EXPECT_EQ(Samples(kBlip), want);
        EXPECT_EQ(cache->Statistics().hits, hits + 1) << "the entry was made again";
    }
    EXPECT_EQ(cache->Statistics().rejected, 3);
}

// The tests run on the dummy driver, which nobody hears.
class LazyClips : public ::testing::Test {
protected:
    // Both tests load the same path, so a clip left in the cache could reach the next test with
    // its samples already made.
    void TearDown() override {
        AudioClip::ClearCache();
        AudioSystem::Get().SetPlaysOnDummyDriver(false);
    }
    test::ScratchAssets assets;
    World world;
};

TEST_F(LazyClips, OnTheDummyDriverADefinitionPlaysItsLengthWithoutBeingSynthesized) {
    if (!AudioSystem::Get().IsSilent()) GTEST_SKIP() << "a device that can be heard";
    assets.Write("sounds/blip.json", kBlip);
    auto clip = AudioClip::Load("sounds/blip");
    // The definition alone gives the length, 0.05 + 0.1 = 0.15 s, before any sample exists.
    EXPECT_NEAR(clip->Length(), 0.15, 1e-4);
    auto* player = world.CreateObject("Player")->AddComponent<AudioSource>();
    player->SetClip(clip);
    player->Play();
    player->PlayOneShot(clip, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(clip->HasSamples());
    // Whoever reads the samples gets them made, the same as a direct rendering.
    EXPECT_EQ(clip->Samples(), Rendered(kBlip));
    EXPECT_TRUE(clip->HasSamples());
}

TEST_F(LazyClips, SamplesMadeAheadOnAWorkerOrWhenAMixerNeedsThemAreTheRenderedOnes) {
    assets.Write("sounds/blip.json", kBlip);
    auto ahead = AudioClip::Load("sounds/blip");
    ahead->MakeAhead();
    // Nothing waits for the worker here, so the samples must be right whether or not it has
    // finished.
    EXPECT_EQ(ahead->Samples(), Rendered(kBlip));
    // Forgets the first clip, so that the next load starts without samples.
    AudioClip::ClearCache();
    if (!AudioSystem::Get().HasMixer()) return;
    AudioSystem::Get().SetPlaysOnDummyDriver(true);
    auto played = AudioClip::Load("sounds/blip");
    auto* player = world.CreateObject("Player")->AddComponent<AudioSource>();
    player->SetClip(played);
    player->Play();
    EXPECT_TRUE(played->HasSamples());
    EXPECT_NE(played->Chunk(), nullptr);
}

}  // namespace
}  // namespace engine
