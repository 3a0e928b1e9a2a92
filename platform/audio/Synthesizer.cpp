#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthVoice.h"

namespace engine {
namespace {

// Each stage subtracts its own length, so t restarts at 0 for the next one. A stage of length 0 is
// skipped by its comparison and never divides. With punch 0.3 the sustain falls from 1.0 to 0.7,
// which is where the decay starts, so the level does not jump.
double EffectEnvelope(const EffectDefinition& e, double t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.sustain) return 1.0 - e.punch * (t / e.sustain);
    t -= e.sustain;
    if (t < e.decay) return (1.0 - e.punch) * (1.0 - t / e.decay);
    return 0;
}

// Attack, decay to the sustain level while held, release after note-off.
double NoteEnvelope(const InstrumentDefinition& in, double t, double held, double& levelAtRelease) {
    auto heldLevel = [&](double x) {
        if (x < in.attack) return x / in.attack;
        x -= in.attack;
        if (x < in.decay) return 1.0 - (1.0 - in.sustainLevel) * (x / in.decay);
        return double(in.sustainLevel);
    };
    if (t < held) return heldLevel(t);
    // A negative level means the release has not begun; the caller starts each voice at -1. The
    // level is taken once, at the moment of note-off, so a note let go during its attack fades
    // from where it got to: attack 0.1 s and held 0.05 s give 0.5, not 1.
    if (levelAtRelease < 0) levelAtRelease = heldLevel(held);
    double r = t - held;
    if (in.release <= 0 || r >= in.release) return 0;
    return levelAtRelease * (1.0 - r / in.release);
}

// Linear up to 0.8, then bends smoothly towards 1 instead of clipping.
float SoftLimit(float x) {
    constexpr float kKnee = 0.8f;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    // tanh has slope 1 at zero, so the curve leaves the knee without a corner. An input of 1.0
    // gives 0.8 + 0.2 * tanh(1), about 0.95.
    float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    return x < 0 ? -bent : bent;
}

// A clip played once ends at silence: its last 10 ms fade to 0, so a sound cut
// off while still ringing cannot click.
void FadeOutEnd(std::vector<float>& samples, int sampleRate) {
    std::size_t fade = std::min(samples.size(), std::size_t(sampleRate / 100));
    for (std::size_t k = 0; k < fade; ++k) {
        samples[samples.size() - 1 - k] *= float(k) / float(fade);
    }
}

double MidiFrequency(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    // The arguments are not interchangeable, so swapping a and b gives another seed. Unsigned
    // overflow wraps, which keeps the result the same on every platform.
    std::uint32_t h = a * 0x85EBCA6Bu ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

std::size_t SampleCount(const EffectDefinition& effect, int sampleRate) {
    return std::size_t(std::llround(effect.Length() * sampleRate));
}

// A piece played once rings out past its last beat (MusicLength).
std::size_t SampleCount(const MusicDefinition& music, int sampleRate) {
    return std::size_t(std::llround(Synthesizer::MusicLength(music) * sampleRate));
}

}  // namespace

std::size_t Synthesizer::Frames(const SoundDefinition& sound, int sampleRate) {
    return std::visit([&](const auto& s) { return SampleCount(s, sampleRate); }, sound);
}

std::vector<float> Synthesizer::RenderEffect(const EffectDefinition& effect, int sampleRate) {
    std::size_t count = SampleCount(effect, sampleRate);
    std::vector<float> out(count);
    SynthVoice voice(effect.voice, effect.frequency, sampleRate, effect.seed);
    std::vector<double> envelope(count);
    double sumOut = 0, sumEnvelope = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / sampleRate;
        envelope[i] = EffectEnvelope(effect, t) * effect.volume;
        out[i] = float(voice.Next() * envelope[i]);
        sumOut += out[i];
        sumEnvelope += envelope[i];
    }
    // Noise (and a filtered wave) can average off centre over a short clip:
    // take that average out under the envelope, so the clip is centred and
    // still starts and ends at silence.
    double offset = sumEnvelope > 0 ? sumOut / sumEnvelope : 0;
    for (std::size_t i = 0; i < count; ++i) out[i] = float(std::clamp(out[i] - offset * envelope[i], -1.0, 1.0));
    FadeOutEnd(out, sampleRate);
    return out;
}

double Synthesizer::MusicLength(const MusicDefinition& music) {
    if (music.loop) return music.Length();
    // A piece played once lasts until its last note has died away, so it ends at silence.
    const double secondsPerBeat = 60.0 / music.tempo;
    double end = music.Length();
    for (const TrackDefinition& track : music.tracks) {
        auto in = music.instruments.find(track.instrument);
        if (in == music.instruments.end()) continue;
        for (const NoteEvent& note : track.notes) {
            if (note.pitches.empty()) continue;
            end = std::max(end, (note.beat + note.beats * in->second.gate) * secondsPerBeat + in->second.release);
        }
    }
    return end;
}

std::vector<float> Synthesizer::RenderMusic(const MusicDefinition& music, int sampleRate) {
    std::size_t count = SampleCount(music, sampleRate);
    std::vector<float> mix(count, 0.0f);
    if (count == 0) return mix;
    double secondsPerBeat = 60.0 / music.tempo;
    for (std::size_t ti = 0; ti < music.tracks.size(); ++ti) {
        const TrackDefinition& track = music.tracks[ti];
        const InstrumentDefinition& in = music.instruments.at(track.instrument);
        double gain = double(in.volume) * track.volume;
        for (std::size_t ni = 0; ni < track.notes.size(); ++ni) {
            const NoteEvent& note = track.notes[ni];
            if (note.pitches.empty()) continue;
            std::size_t start = std::size_t(std::llround(note.beat * secondsPerBeat * sampleRate));
            double held = note.beats * secondsPerBeat * in.gate;
            std::size_t length = std::size_t(std::llround((held + in.release) * sampleRate));
            for (int pitch : note.pitches) {
                std::uint32_t seed =
                    Mix(Mix(music.seed, std::uint32_t(ti)), Mix(std::uint32_t(ni), std::uint32_t(pitch)));
                SynthVoice voice(in.voice, MidiFrequency(pitch), sampleRate, seed);
                double levelAtRelease = -1;
                for (std::size_t k = 0; k < length; ++k) {
                    std::size_t at = start + k;
                    if (at >= count) {
                        if (!music.loop) break;
                        at %= count;
                    }
                    double t = double(k) / sampleRate;
                    mix[at] += float(voice.Next() * NoteEnvelope(in, t, held, levelAtRelease) * gain);
                }
            }
        }
    }
    float peak = 0;
    for (auto& s : mix) {
        s = SoftLimit(s * music.volume);
        peak = std::max(peak, std::fabs(s));
    }
    // Music is mastered below full scale so effects can play on top of it.
    if (peak > Synthesizer::kMusicPeak) {
        float gain = Synthesizer::kMusicPeak / peak;
        for (auto& s : mix) s *= gain;
    }
    if (!music.loop) FadeOutEnd(mix, sampleRate);
    return mix;
}

std::vector<float> Synthesizer::Render(const SoundDefinition& sound, int sampleRate) {
    if (const auto* effect = std::get_if<EffectDefinition>(&sound)) return RenderEffect(*effect, sampleRate);
    return RenderMusic(std::get<MusicDefinition>(sound), sampleRate);
}

}  // namespace engine
