#pragma once
// Renders sound definitions into mono samples in -1..1: effects through one
// enveloped voice, music through the note sequencer.
#include <vector>

#include "platform/audio/SoundDefinition.h"

namespace engine {

class Synthesizer {
public:
    static constexpr int kSampleRate = 44100;

    static std::vector<float> RenderEffect(const EffectDefinition& effect, int sampleRate = kSampleRate);
    static std::vector<float> RenderMusic(const MusicDefinition& music, int sampleRate = kSampleRate);
    static std::vector<float> Render(const SoundDefinition& sound, int sampleRate = kSampleRate);
};

}  // namespace engine
