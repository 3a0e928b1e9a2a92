#pragma once
// Renders sound definitions into mono samples in -1..1: effects through one
// enveloped voice, music through the note sequencer (mastered to kMusicPeak).
// Pulse waves are centred, so no clip carries a DC offset.
#include <cstddef>
#include <vector>

#include "platform/audio/SoundDefinition.h"

namespace engine {

class Synthesizer {
public:
    static constexpr int kSampleRate = 44100;
    // Music peaks at most here (-3 dBFS), leaving room for effects on top.
    static constexpr float kMusicPeak = 0.7079458f;

    static std::vector<float> RenderEffect(const EffectDefinition& effect, int sampleRate = kSampleRate);
    static std::vector<float> RenderMusic(const MusicDefinition& music, int sampleRate = kSampleRate);
    // Seconds of the rendered music: a loop its beats; a piece played once
    // its beats or, when longer, until its last note's release has ended.
    static double MusicLength(const MusicDefinition& music);
    static std::vector<float> Render(const SoundDefinition& sound, int sampleRate = kSampleRate);
    // How many samples Render gives, without rendering.
    static std::size_t Frames(const SoundDefinition& sound, int sampleRate = kSampleRate);
    // Changes whenever what Render gives for a definition changes, so that
    // sounds kept in a cache are made again.
    static constexpr int kVersion = 2;
};

}  // namespace engine
