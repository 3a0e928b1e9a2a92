/*
 * Tests the music side of the synthesizer: a song written as JSON is parsed by Music, rendered to
 * samples and then measured. Most songs use flat envelopes and round tempos, so the second at
 * which each note starts and stops can be worked out by hand and compared with loudness and pitch
 * there. The tests cover length, timing, mixing, mastering, loop tails, gating and repeatable
 * noise.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synthesizer.h"
#include "tests/platform/audio/AudioTestUtil.h"

namespace engine {
namespace {

using namespace test;

// The body is the inside of a JSON object, without its braces or kind. std::get throws if the
// result is not music.
MusicDefinition Music(const std::string& body) {
    return std::get<MusicDefinition>(ParseSoundDefinition("{\"kind\": \"music\", " + body + "}", "song.json"));
}

struct LengthCase {
    const char* body;
    double seconds;   // beats × 60 / tempo
    double rendered;  // a piece played once rings its last notes out
};

class MusicLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(MusicLength, IsBeatsTimesSixtyOverTempoAndAPiecePlayedOnceRingsOut) {
    auto music = Music(GetParam().body);
    auto samples = Synthesizer::RenderMusic(music);
    // Length() counts only the beats, while MusicLength and the rendered samples include the
    // ring-out of a piece played once.
    EXPECT_NEAR(music.Length(), GetParam().seconds, 1e-9);
    EXPECT_NEAR(Synthesizer::MusicLength(music), GetParam().rendered, 1e-9);
    EXPECT_EQ(samples.size(), std::size_t(std::llround(GetParam().rendered * kRate)));
}

// How long a piece rings depends on where its notes end. In the second song the last note stops at
// beat 3, 2 s in, so its release is over well before 4 s and adds nothing. In the last, the note
// stops at beat 8, 4.8 s in, and its 2 s release runs on to 6.8 s, past the 6 s of beats.
INSTANTIATE_TEST_SUITE_P(
    Songs, MusicLength,
    ::testing::Values(
        // 4 beats at 120 bpm
        LengthCase{
            R"("tempo": 120, "instruments": {"a": {"wave": "square"}}, "tracks": [{"instrument": "a", "notes": "C4 D4 E4 F4"}])",
            2.0, 2.05},
        // the longest of two tracks: 6 beats at 90 bpm
        LengthCase{
            R"("tempo": 90, "instruments": {"a": {"wave": "square"}}, "tracks": [{"instrument": "a", "notes": "C4:2"}, {"instrument": "a", "notes": "C3:3 R:3"}])",
            4.0, 4.0},
        // eighth-note steps through two patterns: 8 × 0.5 beats at 150 bpm
        LengthCase{
            R"("tempo": 150, "instruments": {"a": {"wave": "saw"}}, "patterns": {"p": "C4 E4 G4 E4"}, "tracks": [{"instrument": "a", "step": 0.5, "play": ["p", "p@5"]}])",
            1.6, 1.65},
        // explicit beats past the notes; a long release does not lengthen a loop
        LengthCase{
            R"("tempo": 100, "loop": true, "beats": 10, "instruments": {"a": {"wave": "sine", "release": 2}}, "tracks": [{"instrument": "a", "notes": "C4:8"}])",
            6.0, 6.0},
        // the same played once: the release rings on past the beats
        LengthCase{
            R"("tempo": 100, "beats": 10, "instruments": {"a": {"wave": "sine", "release": 2}}, "tracks": [{"instrument": "a", "notes": "C4:8"}])",
            6.0, 6.8}));

TEST(Sequencer, NotesSoundOnTheirBeatsAtTheirPitch) {
    auto music = Music(R"("tempo": 120, "instruments": {"s": {"wave": "sine", "attack": 0, "decay": 0,
        "sustainLevel": 1, "release": 0, "volume": 0.6}}, "tracks": [{"instrument": "s", "notes": "R:2 A4:2 R:1 A5:1"}])");
    auto s = Synthesizer::RenderMusic(music);
    // 0.5 s per beat: rest 0..1 s, A4 1..2 s, rest 2..2.5 s, A5 2.5..3 s.
    EXPECT_LT(Peak(s, 0, kRate), 1e-6);
    // With no attack or decay and a full sustain, the peak is the instrument's volume itself.
    EXPECT_NEAR(Peak(s, kRate, 2 * kRate), 0.6, 0.01);
    // The windows keep 50 ms clear of the note's edges, so only steady tone is measured.
    EXPECT_NEAR(Frequency(s, kRate, 1.05, 1.95), 440, 2);
    // Rests must be truly silent; 10 ms at either side keeps the neighbouring notes out.
    EXPECT_LT(Peak(s, std::size_t(2.01 * kRate), std::size_t(2.49 * kRate)), 1e-6);
    EXPECT_NEAR(Frequency(s, kRate, 2.55, 2.95), 880, 4);
}

TEST(Sequencer, ChordsAndTracksAddUp) {
    // At volume 0.2 even the chord peaks at no more than 0.2 + 0.2 + 0.1 = 0.5, below the
    // mastering peak, so the levels are compared unscaled.
    const char* one =
        R"("tempo": 60, "instruments": {"s": {"wave": "sine", "attack": 0, "decay": 0, "sustainLevel": 1, "release": 0, "volume": 0.2}},
        "tracks": [{"instrument": "s", "notes": "C4"}])";
    const char* chord =
        R"("tempo": 60, "instruments": {"s": {"wave": "sine", "attack": 0, "decay": 0, "sustainLevel": 1, "release": 0, "volume": 0.2}},
        "tracks": [{"instrument": "s", "notes": "C4+G4"}, {"instrument": "s", "volume": 0.5, "notes": "E5"}])";
    double single = Rms(Synthesizer::RenderMusic(Music(one)));
    double together = Rms(Synthesizer::RenderMusic(Music(chord)));
    // Uncorrelated sines add in power: 1 + 1 + 0.25 times the single note's.
    EXPECT_NEAR(together / single, std::sqrt(2.25), 0.05);
}

// Loud music is brought down to peak at -3 dBFS; quieter music keeps its level.
TEST(Sequencer, MusicIsMasteredBelowFullScale) {
    // Three square voices add up to about 0.45 at volume 0.15, under the ceiling, and to about 1.8
    // and 3 at the louder settings, which must be scaled down.
    for (double volume : {0.15, 0.6, 1.0}) {
        std::string body = R"("tempo": 60, "instruments": {"s": {"wave": "square", "attack": 0, "decay": 0,
            "sustainLevel": 1, "release": 0, "volume": )" +
                           std::to_string(volume) + R"(}}, "tracks": [{"instrument": "s", "notes": "C3+E3+G3"}])";
        float peak = float(Peak(Synthesizer::RenderMusic(Music(body))));
        EXPECT_LE(peak, Synthesizer::kMusicPeak) << volume;
        if (volume >= 0.6) {
            EXPECT_NEAR(peak, Synthesizer::kMusicPeak, 1e-4) << volume;
        } else {
            EXPECT_LT(peak, 0.7f * Synthesizer::kMusicPeak) << volume;
        }
    }
}

TEST(Sequencer, ALoopWrapsTailsToTheStartAndAOneShotRingsThemOutToSilence) {
    // A printf format: %s takes the loop flag, so the two songs differ in nothing else.
    const char* body =
        R"("tempo": 120, "loop": %s, "instruments": {"s": {"wave": "triangle", "attack": 0, "release": 0.5}},
        "tracks": [{"instrument": "s", "notes": "R:3 C5:1"}])";
    char looped[512], once[512];
    std::snprintf(looped, sizeof looped, body, "true");
    std::snprintf(once, sizeof once, body, "false");
    // At 0.5 s a beat the note sounds from 1.5 to 2 s and its release lasts until 2.5 s. The loop
    // stays 2 s long and carries that last half second over to its start; played once, the clip
    // grows to 2.5 s.
    auto a = Synthesizer::RenderMusic(Music(looped));
    auto b = Synthesizer::RenderMusic(Music(once));
    ASSERT_EQ(a.size(), std::size_t(2 * kRate));
    // The release after the last note (0.5 s) comes back at the start of the loop.
    EXPECT_GT(Rms(a, 0, kRate / 10), 0.05);
    // Between the end of the wrapped tail and the start of the note the loop is silent.
    EXPECT_LT(Peak(a, std::size_t(0.51 * kRate), std::size_t(1.49 * kRate)), 1e-6);
    // Played once, the clip lasts until the release has ended, and ends at silence.
    ASSERT_EQ(b.size(), std::size_t(2.5 * kRate));
    EXPECT_LT(Peak(b, 0, std::size_t(1.49 * kRate)), 1e-6);
    EXPECT_GT(Rms(b, std::size_t(2.0 * kRate), std::size_t(2.2 * kRate)), 0.01) << "the tail is kept";
    EXPECT_EQ(b.back(), 0.0f);
    EXPECT_LT(Peak(b, b.size() - kRate / 100, b.size()), 0.01) << "the last 10 ms are near silence";
}

TEST(Sequencer, GateReleasesEarly) {
    auto music =
        Music(R"("tempo": 60, "instruments": {"s": {"wave": "square", "attack": 0, "decay": 0, "sustainLevel": 1,
        "release": 0, "gate": 0.5, "volume": 0.5}}, "tracks": [{"instrument": "s", "notes": "C4 C4"}])");
    auto s = Synthesizer::RenderMusic(music);
    // A gate of 0.5 holds each one-second note for half its length. A square wave's RMS equals its
    // level, so about 0.5 is expected while it sounds.
    EXPECT_GT(Rms(s, 0, kRate / 2 - 100), 0.4);
    // With no release, silence follows within 10 samples of the gate and lasts until the second
    // note at 1 s.
    EXPECT_LT(Peak(s, kRate / 2 + 10, kRate - 10), 1e-6);
    EXPECT_GT(Rms(s, kRate, kRate + kRate / 2 - 100), 0.4);
}

TEST(Sequencer, RendersDeterministicallyIncludingNoiseDrums) {
    auto music = Music(
        R"("tempo": 140, "seed": 3, "instruments": {"hat": {"wave": "noise", "attack": 0, "decay": 0.05, "sustainLevel": 0, "release": 0}},
        "tracks": [{"instrument": "hat", "step": 0.5, "notes": "C7 C7 C7 C7"}])");
    auto a = Synthesizer::RenderMusic(music);
    EXPECT_EQ(a, Synthesizer::RenderMusic(music));
    // Two silent renders would be equal as well, so the drum must be heard.
    EXPECT_GT(Peak(a), 0.3);
    // The noise depends on the song's seed and on no hidden state: the same seed repeats it sample
    // for sample, another seed changes it.
    music.seed = 4;
    EXPECT_NE(a, Synthesizer::RenderMusic(music));
}

}  // namespace
}  // namespace engine
