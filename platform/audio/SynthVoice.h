#pragma once
// One synthesized voice: an oscillator with pitch slide, vibrato, arpeggio and
// duty sweep, followed by optional low- and high-pass filters. It produces
// raw samples in -1..1 (before any envelope).
#include <cstdint>

#include "platform/audio/SoundDefinition.h"

namespace engine {

class SynthVoice {
public:
    SynthVoice(const VoiceDefinition& voice, double frequency, int sampleRate, std::uint32_t seed);

    // The next sample; advances the voice by one sample.
    float Next();

private:
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
        void Set(bool highPass, double cutoff, double q, double sampleRate);
        double Process(double x);
    };

    double PitchSemitones(double t) const;
    double Oscillate(double dt);
    std::uint32_t NextRandom();
    void UpdateFilters(double t);

    const VoiceDefinition& voice_;
    double frequency_;
    double sampleRate_;
    std::uint64_t index_ = 0;
    double phase_ = 0;
    double step_ = 0;  // phase advance per sample
    double noise_ = 0;
    std::uint32_t rng_;
    Biquad lowPass_, highPass_;
};

}  // namespace engine
