/*
 * Generates one voice sample by sample. The constructor seeds the noise and sets the filters; each
 * Next then takes a value from Oscillate, advances the phase and applies the low-pass before the
 * high-pass. The sample counter index_ is the clock for pitch and sweeps, while phase_ is the
 * position within the current cycle. Pitch and swept filters are refreshed only every few samples,
 * and step_ and the coefficients hold in between.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kFilterUpdateSamples = 32;
// Pitch (slide, vibrato, arpeggio) is updated at this control rate (~2.8 kHz).
constexpr int kControlSamples = 16;

// Band-limited step correction (polyBLEP) around a discontinuity at t = 0.
double Blep(double t, double dt) {
    // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1. This suits
    // a rise from -1 to 1, so callers subtract it at a falling edge.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double ClampCutoff(double hz, double sampleRate) { return std::clamp(hz, 10.0, sampleRate * 0.45); }

}  // namespace

// Replaces the coefficients but keeps z1 and z2, so a sweep can retune a running filter without
// resetting it.
void SynthVoice::Biquad::Set(bool highPass, double cutoff, double q, double sampleRate) {
    double w = 2 * std::numbers::pi * cutoff / sampleRate;
    double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    if (highPass) {
        b0 = (1 + cw) / 2 / a0;
        b1 = -(1 + cw) / a0;
    } else {
        b0 = (1 - cw) / 2 / a0;
        b1 = (1 - cw) / a0;
    }
    b2 = b0;
    a1 = -2 * cw / a0;
    a2 = (1 - alpha) / a0;
}

double SynthVoice::Biquad::Process(double x) {
    double y = b0 * x + z1;
    // z1 needs the old z2, so it must be updated first.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

// The definition is kept by reference and must outlive the voice.
SynthVoice::SynthVoice(const VoiceDefinition& voice, double frequency, int sampleRate, std::uint32_t seed)
    : voice_(voice), frequency_(frequency), sampleRate_(sampleRate), rng_(seed * 2654435761u + 0x9E3779B9u) {
    // Xorshift never leaves 0, which would freeze the noise.
    if (rng_ == 0) rng_ = 0x12345678u;
    NextRandom();
    noise_ = double(NextRandom()) / 2147483647.5 - 1.0;
    UpdateFilters(0);
}

std::uint32_t SynthVoice::NextRandom() {
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

double SynthVoice::PitchSemitones(double t) const {
    // Slide and arpeggio use the wrapped time, vibrato the unwrapped one. With slide 12 and repeat
    // 0.5, t = 0.75 gives tp = 0.25 and 3 semitones.
    double tp = voice_.repeat > 0 ? std::fmod(t, double(voice_.repeat)) : t;
    double semis = voice_.slide * tp + 0.5 * voice_.deltaSlide * tp * tp;
    double arpeggio = 0;
    for (const auto& step : voice_.arpeggio) {
        if (tp >= step.time) arpeggio = step.semitones;
    }
    semis += arpeggio;
    if (voice_.vibratoDepth > 0 && voice_.vibratoSpeed > 0)
        semis += voice_.vibratoDepth * std::sin(2 * std::numbers::pi * voice_.vibratoSpeed * t);
    return semis;
}

void SynthVoice::UpdateFilters(double t) {
    constexpr double kButterworthQ = 0.70710678;
    if (voice_.lowPass > 0) {
        double q = kButterworthQ + voice_.resonance * 10.0;
        // The sweep counts octaves: 1000 Hz at -1 per second is 250 Hz after 2 s.
        lowPass_.Set(false, ClampCutoff(voice_.lowPass * std::exp2(voice_.lowPassSweep * t), sampleRate_), q,
                     sampleRate_);
    }
    if (voice_.highPass > 0)
        highPass_.Set(true, ClampCutoff(voice_.highPass * std::exp2(voice_.highPassSweep * t), sampleRate_),
                      kButterworthQ, sampleRate_);
}

double SynthVoice::Oscillate(double dt) {
    double p = phase_;
    switch (voice_.wave) {
        case Waveform::Square: {
            double t = double(index_) / sampleRate_;
            double duty = std::clamp(double(voice_.duty) + double(voice_.dutySweep) * t, 0.05, 0.95);
            double v = p < duty ? 1.0 : -1.0;
            v += Blep(p, dt);
            // Shifts the falling edge at p = duty to 0, where Blep expects the jump.
            v -= Blep(std::fmod(p + 1 - duty, 1.0), dt);
            // A pulse of duty d averages 2d - 1: without it the wave sits off
            // centre, which wastes headroom and thumps when a note starts or stops.
            return v - (2 * duty - 1);
        }
        case Waveform::Saw: {
            // Starts at 0 and falls from 1 to -1 half way, so a note starts without a click.
            double q = std::fmod(p + 0.5, 1.0);
            return 2 * q - 1 - Blep(q, dt);
        }
        case Waveform::Sine: return std::sin(2 * std::numbers::pi * p);
        case Waveform::Triangle: {
            // The quarter-cycle shift makes the triangle start at 0: 4 * 0.25 - 1.
            double q = std::fmod(p + 0.25, 1.0);
            return q < 0.5 ? 4 * q - 1 : 3 - 4 * q;
        }
        case Waveform::Noise: return noise_;
    }
    return 0;
}

float SynthVoice::Next() {
    double t = double(index_) / sampleRate_;
    // Also true for the first sample, which sets step_ before its first use.
    if (index_ % kControlSamples == 0) {
        double f = std::clamp(frequency_ * std::exp2(PitchSemitones(t) / 12.0), 1.0, sampleRate_ * 0.45);
        step_ = f / sampleRate_;
    }
    double dt = step_;
    double v = Oscillate(dt);

    double before = phase_;
    phase_ += dt;
    if (phase_ >= 1) phase_ -= std::floor(phase_);
    // Draws a new noise value when the phase wraps or crosses the half.
    if (voice_.wave == Waveform::Noise && (phase_ < before || (before < 0.5 && phase_ >= 0.5)))
        noise_ = double(NextRandom()) / 2147483647.5 - 1.0;

    if ((voice_.lowPassSweep != 0 || voice_.highPassSweep != 0) && index_ % kFilterUpdateSamples == 0) UpdateFilters(t);
    if (voice_.lowPass > 0) v = lowPass_.Process(v);
    if (voice_.highPass > 0) v = highPass_.Process(v);
    ++index_;
    return float(v);
}

}  // namespace engine
