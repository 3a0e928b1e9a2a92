/*
 * Renders effects and measures the resulting samples, since there is no stored recording to
 * compare with. Expected loudness is worked out from the envelope and the waveform, and expected
 * pitch from slide, arpeggio and repeat, each with a small tolerance. Further tests cover
 * repeatability for a seed, the filters, and extreme settings. They share one helper that builds
 * an effect, and a test then changes the voice fields it is about.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Synthesizer.h"
#include "tests/platform/audio/AudioTestUtil.h"

namespace engine {
namespace {

using namespace test;

// Starts from the default definition at 220 Hz, so voice settings a test does not touch keep their
// defaults.
EffectDefinition Effect(Waveform wave, float attack, float sustain, float punch, float decay, float volume) {
    EffectDefinition e;
    e.voice.wave = wave;
    e.frequency = 220;
    e.attack = attack;
    e.sustain = sustain;
    e.punch = punch;
    e.decay = decay;
    e.volume = volume;
    return e;
}

struct LoudnessCase {
    const char* label;
    Waveform wave;
    float attack, sustain, punch, decay, volume;
    double waveRms;  // RMS of the bare waveform at full level
};

class EffectLoudness : public ::testing::TestWithParam<LoudnessCase> {};

// Mean of the squared envelope: linear attack, sustain falling by the punch, linear decay.
double EnvelopePower(const LoudnessCase& c) {
    double p = c.punch;
    // A line from 0 to 1 has a mean square of 1/3, and one falling from 1 to 1 - p has 1 - p + p *
    // p / 3. For square_punch this gives 0.0167 + 0.175 + 0.0167 = 0.208, and divided by the 0.55
    // s length about 0.379. The expected RMS is then 0.6 * sqrt(0.379), about 0.37. The total
    // length must be above zero.
    double energy = c.attack / 3.0 + c.sustain * (1 - p + p * p / 3.0) + c.decay * (1 - p) * (1 - p) / 3.0;
    return energy / (c.attack + c.sustain + c.decay);
}

TEST_P(EffectLoudness, HasTheLengthPeakAndRmsOfItsDefinition) {
    const auto& c = GetParam();
    auto samples = Synthesizer::RenderEffect(Effect(c.wave, c.attack, c.sustain, c.punch, c.decay, c.volume));
    // Converting the first term makes the whole sum double, which keeps float rounding from
    // shifting the sample count.
    double length = double(c.attack) + c.sustain + c.decay;
    EXPECT_EQ(samples.size(), std::size_t(std::llround(length * kRate)));
    EXPECT_NEAR(Peak(samples), c.volume, c.volume * 0.03);
    double rms = c.volume * c.waveRms * std::sqrt(EnvelopePower(c));
    EXPECT_NEAR(Rms(samples), rms, rms * 0.05);
}

// The bare RMS is 1 for a square, 1/sqrt(2) for a sine, and 1/sqrt(3) for triangle, saw and evenly
// spread noise.
INSTANTIATE_TEST_SUITE_P(
    Waves, EffectLoudness,
    ::testing::Values(LoudnessCase{"square", Waveform::Square, 0, 0.5, 0, 0, 0.5, 1.0},
                      LoudnessCase{"square_env", Waveform::Square, 0.1, 0.2, 0, 0.3, 0.8, 1.0},
                      LoudnessCase{"square_punch", Waveform::Square, 0.05, 0.3, 0.5, 0.2, 0.6, 1.0},
                      LoudnessCase{"sine", Waveform::Sine, 0.02, 0.4, 0, 0.2, 1.0, 1 / std::sqrt(2.0)},
                      LoudnessCase{"triangle", Waveform::Triangle, 0, 0.4, 0.25, 0.1, 0.4, 1 / std::sqrt(3.0)},
                      LoudnessCase{"saw", Waveform::Saw, 0, 0.4, 0, 0.4, 0.7, 1 / std::sqrt(3.0)},
                      LoudnessCase{"noise", Waveform::Noise, 0, 1.0, 0, 0, 0.5, 1 / std::sqrt(3.0)}),
    [](const auto& info) { return std::string(info.param.label); });

// The pitch is measured between from and to, in seconds, and compared with expectHz.
struct PitchCase {
    const char* label;
    float slide;
    std::vector<ArpeggioStep> arpeggio;
    float repeat;
    double from, to;
    double expectHz;
};

class EffectPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(EffectPitch, FollowsSlideArpeggioAndRepeat) {
    const auto& c = GetParam();
    auto e = Effect(Waveform::Sine, 0, 1.0, 0, 0, 1.0);
    e.frequency = 440;
    e.voice.slide = c.slide;
    e.voice.arpeggio = c.arpeggio;
    e.voice.repeat = c.repeat;
    auto samples = Synthesizer::RenderEffect(e);
    EXPECT_NEAR(Frequency(samples, kRate, c.from, c.to), c.expectHz, c.expectHz * 0.02);
}

// Slide is in semitones per second. Over a window the pitch is taken at its middle: at 0.975 s a
// slide of 12 has reached 440 * 2^0.975, about 865 Hz, which is the 880 * 2^-0.025 given here. In
// the repeat case the sound restarts at 0.5 s, so the jump of an octave comes again only at 0.7 s,
// and the window up to 0.65 s must hear 440.
INSTANTIATE_TEST_SUITE_P(
    Pitch, EffectPitch,
    ::testing::Values(PitchCase{"base", 0, {}, 0, 0.1, 0.9, 440},
                      PitchCase{"slide_octave_up", 12, {}, 0, 0.95, 1.0, 880 * std::exp2(-0.025)},
                      PitchCase{"slide_down", -12, {}, 0, 0.45, 0.55, 440 / std::sqrt(2.0)},
                      PitchCase{"arpeggio_fifth", 0, {{0.5f, 7}}, 0, 0.55, 0.95, 440 * std::exp2(7 / 12.0)},
                      PitchCase{"arpeggio_before_step", 0, {{0.5f, 7}}, 0, 0.05, 0.45, 440},
                      PitchCase{"repeat_restarts", 0, {{0.2f, 12}}, 0.5f, 0.55, 0.65, 440}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Synthesizer, RendersTheSameForTheSameSeedOnly) {
    auto e = Effect(Waveform::Noise, 0.01f, 0.2f, 0, 0.1f, 0.5f);
    e.seed = 7;
    auto a = Synthesizer::RenderEffect(e);
    EXPECT_EQ(a, Synthesizer::RenderEffect(e));
    e.seed = 8;
    EXPECT_NE(a, Synthesizer::RenderEffect(e));
}

TEST(Synthesizer, FiltersCutTheirBand) {
    // A 110 Hz square through a 400 Hz low-pass keeps its fundamental but
    // loses its edges; a 2 kHz high-pass silences a 110 Hz sine.
    auto square = Effect(Waveform::Square, 0, 0.5, 0, 0, 1.0);
    square.frequency = 110;
    // Measured before the filter is set, because the same definition is changed and rendered
    // again.
    double plain = Rms(Synthesizer::RenderEffect(square));
    square.voice.lowPass = 400;
    auto filtered = Synthesizer::RenderEffect(square);
    EXPECT_LT(Rms(filtered), plain * 0.95);
    // The fundamental of a square wave holds about 0.9 of its RMS, so a result between 0.7 and
    // 0.95 means the edges went and the fundamental stayed.
    EXPECT_GT(Rms(filtered), plain * 0.7);

    auto sine = Effect(Waveform::Sine, 0, 0.5, 0, 0, 1.0);
    sine.frequency = 110;
    sine.voice.highPass = 2000;
    EXPECT_LT(Rms(Synthesizer::RenderEffect(sine), kRate / 10), 0.01);

    auto noise = Effect(Waveform::Noise, 0, 0.5, 0, 0, 1.0);
    noise.frequency = 8000;
    double hiss = Rms(Synthesizer::RenderEffect(noise));
    noise.voice.lowPass = 500;
    EXPECT_LT(Rms(Synthesizer::RenderEffect(noise)), hiss * 0.5);
}

TEST(Synthesizer, ResonanceAndSweepsStayBounded) {
    auto e = Effect(Waveform::Saw, 0, 1.0, 0, 0, 1.0);
    e.voice.lowPass = 200;
    e.voice.lowPassSweep = 6;
    e.voice.resonance = 0.9f;
    e.voice.highPass = 50;
    e.voice.highPassSweep = 2;
    e.voice.vibratoDepth = 1;
    e.voice.vibratoSpeed = 8;
    auto samples = Synthesizer::RenderEffect(e);
    for (float s : samples) ASSERT_TRUE(std::isfinite(s));
    EXPECT_LE(Peak(samples), 1.0);
    // Silence would pass the two checks above, so the sound must also remain audible.
    EXPECT_GT(Rms(samples), 0.05);
}

}  // namespace
}  // namespace engine
