/*
 * Tests how clips come into being: from JSON sound definitions, WAV and OGG files or raw samples,
 * and how they reach the mixer. The Clips tests write their own files into a scratch asset root
 * and load them by path without an extension. The ShippedSounds tests instead go through the real
 * asset root and hold its sounds to limits on length, loudness, centring and clean endings. Loaded
 * clips sit in a cache shared by the whole process, so tests that load from a scratch root must
 * clear it before another test uses the same path.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/ResourcePath.h"
#include "tests/platform/audio/AudioTestUtil.h"
#include "BrindleSourceDir.h"

namespace engine {
namespace {

class Clips : public ::testing::Test {
protected:
    // The cache is keyed by path and outlives the scratch root; without this, a later test could
    // get a clip made from this test's files.
    void TearDown() override { AudioClip::ClearCache(); }
    test::ScratchAssets assets;
};

TEST_F(Clips, ADefinitionLoadsWithItsLengthAndIsCachedByPath) {
    // The 0.3 s expected below is the sustain of 0.1 s plus the decay of 0.2 s.
    assets.Write("sounds/coin.json", R"({"kind": "effect", "wave": "square", "frequency": 988,
        "arpeggio": [[0.06, 5]], "sustain": 0.1, "decay": 0.2, "volume": 0.4})");
    auto clip = AudioClip::Load("sounds/coin");
    EXPECT_EQ(clip->Name(), "sounds/coin");
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Length(), 0.3, 1e-4);
    // Shared pointers compare by address, so this asks for the very same clip and not just an
    // equal one.
    EXPECT_EQ(AudioClip::Load("sounds/coin"), clip);
    AudioClip::ClearCache();
    // The old clip is still held here, so the new one cannot land at its address and pass for it.
    EXPECT_NE(AudioClip::Load("sounds/coin"), clip);
}

struct WavCase {
    int frequency;
    int channels;
};

TEST_F(Clips, WavFilesLoadWithTheirRateAndChannels) {
    const WavCase cases[] = {{44100, 1}, {22050, 2}, {48000, 2}};
    std::filesystem::create_directories(assets.Root() / "sounds");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz, " << c.channels << " channels");
        // A tenth of a second with the channels interleaved: 22050 Hz stereo gives 2205 × 2 = 4410
        // samples.
        std::vector<float> samples(std::size_t(c.frequency / 10 * c.channels));
        // A ramp from -0.5 to 0.495 that starts again every 200 samples.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = float(i % 200) / 200.0f - 0.5f;
        auto made = AudioClip::FromSamples("made", c.frequency, c.channels, samples);
        // Each case needs a path of its own, such as sounds/wav22050_2, or the cache would answer
        // with the clip of an earlier case.
        std::string path = "sounds/wav" + std::to_string(c.frequency) + "_" + std::to_string(c.channels);
        made->SaveWav(assets.Root() / (path + ".wav"));
        auto loaded = AudioClip::Load(path);
        EXPECT_EQ(loaded->Frequency(), c.frequency);
        EXPECT_EQ(loaded->Channels(), c.channels);
        EXPECT_NEAR(loaded->Length(), 0.1, 1e-3);
        // Compared exactly: writing and reading a WAV may neither round nor resample.
        EXPECT_EQ(loaded->Samples(), made->Samples());
    }
}

TEST_F(Clips, OggFilesAreDecodedToTheDeviceFormat) {
    auto& audio = AudioSystem::Get();
    if (!audio.HasMixer()) GTEST_SKIP() << "no mixer";
    // A 0.5 s, 22050 Hz mono sine at half level.
    std::filesystem::create_directories(assets.Root() / "sounds");
    std::filesystem::copy_file(BRINDLE_SOURCE_DIR "/tests/platform/audio/data/tone.ogg",
                               assets.Root() / "sounds/tone.ogg");
    auto clip = AudioClip::Load("sounds/tone");
    // Unlike a WAV, an OGG does not keep its own rate and channels: the 22050 Hz mono file comes
    // out as the device has it.
    EXPECT_EQ(clip->Frequency(), audio.DeviceFrequency());
    EXPECT_EQ(clip->Channels(), audio.DeviceChannels());
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    int peak = 0;
    for (auto v : clip->Samples()) peak = std::max(peak, std::abs(int(v)));
    EXPECT_NEAR(peak / 32767.0, 0.5, 0.05);

    // The text begins with the OggS marker of a real file, but nothing decodable follows it.
    assets.Write("sounds/broken.ogg", "OggS not really");
    try {
        AudioClip::Load("sounds/broken");
        FAIL() << "a broken OGG loaded";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.ogg"), std::string::npos) << e.what();
    }
}

TEST_F(Clips, TheMixerGetsTheClipInTheDeviceFormat) {
    auto& audio = AudioSystem::Get();
    if (!audio.HasMixer()) GTEST_SKIP() << "no mixer";
    // 22050 samples at 44100 Hz make 0.5 s, the length the chunk must still have after conversion
    // to the device's rate.
    auto clip = AudioClip::FromSamples("half", 44100, 1, std::vector<float>(22050, 0.25f));
    Mix_Chunk* chunk = clip->Chunk();
    ASSERT_NE(chunk, nullptr);
    // Asking again gives the same chunk, so the conversion is done once and kept by the clip.
    EXPECT_EQ(clip->Chunk(), chunk);
    // alen counts bytes, so it is divided by the bytes of one frame. With 16-bit stereo at 44100
    // Hz, 0.5 s is 22050 frames of 4 bytes, or 88200 bytes.
    int bytes = SDL_AUDIO_BITSIZE(audio.DeviceFormat()) / 8;
    double frames = double(chunk->alen) / (bytes * audio.DeviceChannels());
    EXPECT_NEAR(frames / audio.DeviceFrequency(), 0.5, 1e-3);
}

TEST_F(Clips, LoadErrorsNameTheFile) {
    assets.Write("sounds/bad.json", R"({"kind": "effect", "wave": "square", "duty": 3})");
    assets.Write("sounds/trunc.json", R"({"kind": "effect", )");
    assets.Write("sounds/noise.wav", "RIFF....WAVEjunkjunkjunk");
    // Each message must hold all the parts listed for its path: which file failed, and why.
    const struct {
        const char* path;
        std::vector<const char*> expect;
    } cases[] = {
        {"sounds/nothing", {"sounds/nothing", "not found"}}, {"sounds/bad", {"bad.json", "field 'duty'"}},
        {"sounds/trunc", {"trunc.json", "malformed JSON"}},  {"sounds/noise", {"noise.wav", "not a readable WAV"}},
        {"../outside", {"leaves the asset root"}},
    };
    for (const auto& c : cases) {
        try {
            AudioClip::Load(c.path);
            // ADD_FAILURE goes on with the remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const AssetError& e) {
            for (const char* part : c.expect)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    // A failed load caches nothing: the fixed file loads.
    assets.Write("sounds/bad.json", R"({"kind": "effect", "wave": "square", "duty": 0.3})");
    EXPECT_NO_THROW(AudioClip::Load("sounds/bad"));
}

TEST(ShippedSounds, EveryDefinitionLoadsAtAPlayableLength) {
    // The bounds are in seconds and inclusive. A sound added to the assets is not checked here
    // until it gets a row, while the tests below that list the folder pick it up by themselves.
    const struct {
        const char* path;
        double minSeconds, maxSeconds;
    } sounds[] = {
        {"sounds/sword_slash", 0.05, 0.6},  {"sounds/sword_slash_2", 0.05, 0.6}, {"sounds/hit", 0.05, 0.6},
        {"sounds/enemy_hit", 0.05, 0.5},    {"sounds/enemy_hit_2", 0.05, 0.5},   {"sounds/heal", 0.2, 1.5},
        {"sounds/coin", 0.1, 0.8},          {"sounds/mana_pickup", 0.1, 0.8},    {"sounds/level_up", 0.4, 2.0},
        {"sounds/boss_warning", 0.5, 3.0},  {"sounds/game_over", 1.0, 4.0},      {"sounds/victory", 1.0, 4.0},
        {"sounds/button_click", 0.02, 0.3}, {"sounds/upgrade_fail", 0.1, 0.6},   {"sounds/fever_start", 0.5, 2.5},
        {"sounds/magnet_hum", 0.5, 4.0},    {"sounds/enemy_shot", 0.05, 0.6},    {"sounds/enemy_die", 0.1, 1.0},
        {"sounds/explosion", 0.2, 1.5},     {"sounds/stone_alarm", 0.3, 2.0},    {"sounds/stone_rolling", 0.5, 3.0},
        {"sounds/enemy_speed", 0.1, 1.0},   {"sounds/enemy_spawn", 0.1, 1.0},    {"sounds/title_voice_0", 0.3, 1.0},
        {"sounds/title_voice_1", 0.3, 1.0}, {"sounds/title_voice_2", 0.3, 1.2},  {"sounds/music_title", 8, 20},
        {"sounds/music_game", 60, 120},     {"sounds/music_fever", 8, 20},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.path);
        std::shared_ptr<AudioClip> clip;
        // An ASSERT, because a failed load leaves clip null and the lines below use it.
        ASSERT_NO_THROW(clip = AudioClip::Load(s.path));
        EXPECT_GE(clip->Length(), s.minSeconds);
        EXPECT_LE(clip->Length(), s.maxSeconds);
        int peak = 0;
        for (auto v : clip->Samples()) peak = std::max(peak, std::abs(int(v)));
        // An eighth of full scale is 4095, about -18 dBFS.
        EXPECT_GT(peak, 32767 / 8) << "too quiet";
    }
}

// A clip that plays once ends at silence (its last notes ring out, then
// nothing), so no sound stops with a click; a loop joins its start instead.
TEST(ShippedSounds, EveryClipPlayedOnceEndsAtSilence) {
    // Counts the files that got as far as the end of the checks, so a wrong or empty folder cannot
    // pass.
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ResourcePath::Root() / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        SoundDefinition sound = ParseSoundDefinition(ResourcePath::ReadFile(entry.path()), entry.path().string());
        // get_if gives null for an effect, so only music marked as looping is skipped.
        if (const auto* music = std::get_if<MusicDefinition>(&sound); music && music->loop) continue;
        SCOPED_TRACE(entry.path().filename().string());
        // Renders straight from the definition, so the checks see floating-point samples and the
        // clip cache is not involved.
        std::vector<float> samples = Synthesizer::Render(sound);
        // Also guards the loop below: with fewer samples than 10 ms holds, the unsigned
        // subtraction would wrap round.
        ASSERT_GT(samples.size(), std::size_t(Synthesizer::kSampleRate / 100));
        EXPECT_EQ(samples.back(), 0.0f);
        float tail = 0;
        for (std::size_t i = samples.size() - Synthesizer::kSampleRate / 100; i < samples.size(); ++i)
            tail = std::max(tail, std::fabs(samples[i]));
        EXPECT_LT(tail, 0.1f) << "the last 10 ms peak at " << 20 * std::log10(tail) << " dBFS";
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Every shipped sound is centred and leaves headroom, so effects mix on top of
// the music without clipping.
TEST(ShippedSounds, HaveNoDcOffsetAndPeakAtMostMinus3Dbfs) {
    // 10^(-3/20), from dB = 20 × log10(amplitude).
    const float kCeiling = 0.7079458f;  // -3 dBFS
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ResourcePath::Root() / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::vector<float> samples =
            Synthesizer::Render(ParseSoundDefinition(ResourcePath::ReadFile(entry.path()), entry.path().string()));
        // The mean below divides by the number of samples.
        ASSERT_FALSE(samples.empty());
        // A double, since a minute of music adds up millions of samples and a float would lose the
        // small ones.
        double sum = 0;
        float peak = 0;
        for (float v : samples) {
            sum += v;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LT(std::fabs(sum / double(samples.size())), 0.005) << "DC offset";
        EXPECT_LE(peak, kCeiling) << "peak " << 20 * std::log10(peak) << " dBFS";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no sound definitions under " << ResourcePath::Root();
}

// A pulse of any duty is centred once synthesized.
TEST(Synthesized, PulseWavesOfEveryDutyAreCentred) {
    // A raw pulse between -1 and 1 has a mean of 2 × duty - 1. At duty 0.05 and volume 0.5 that
    // would be -0.45, far outside the limit, so passing shows that the offset was taken out.
    for (float duty : {0.05f, 0.125f, 0.25f, 0.5f, 0.75f, 0.95f}) {
        EffectDefinition e;
        e.voice.wave = Waveform::Square;
        e.voice.duty = duty;
        e.frequency = 220;
        // No attack or decay: the level is flat for the whole second, so the envelope adds no
        // offset of its own.
        e.attack = 0;
        e.sustain = 1;
        e.decay = 0;
        e.volume = 0.5f;
        std::vector<float> s = Synthesizer::RenderEffect(e);
        double sum = 0;
        for (float v : s) sum += v;
        EXPECT_LT(std::fabs(sum / double(s.size())), 0.005) << "duty " << duty;
    }
}

TEST(ShippedSounds, LoopsJoinWithoutAClick) {
    // From the last sample back to the first is no bigger a step than the clip
    // makes anywhere inside it.
    for (const char* path : {"sounds/magnet_hum", "sounds/music_title", "sounds/music_game", "sounds/music_fever"}) {
        SCOPED_TRACE(path);
        auto clip = AudioClip::Load(path);
        const auto& s = clip->Samples();
        ASSERT_GT(s.size(), 2u);
        std::vector<int> steps;
        // The difference is taken as int, so even a jump across the whole 16-bit range does not
        // overflow.
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile and not the largest step, so one stray jump inside the clip cannot
        // excuse a click at the seam. Of 1000 sorted steps this takes index 990, with nine after
        // it. The size check above ensures there is a step to take.
        int typicalLargeStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep);
    }
    // This test has no fixture to empty the shared cache for it.
    AudioClip::ClearCache();
}

}  // namespace
}  // namespace engine
