#pragma once
// Synthesized sounds kept in a disk cache between runs: the key holds the
// definition's text (its hash and length), the sample rate and the
// synthesizer's version, so an edited definition is synthesized again. A
// damaged entry is synthesized again and replaced.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundDefinition.h"

namespace engine {

class DiskCache;

class SynthCache {
public:
    // The key of a definition's text at the synthesizer's sample rate.
    static std::string KeyOf(std::string_view definitionText);
    // The definition's 16-bit samples: from the cache when it holds them,
    // else synthesized (and stored).
    static std::vector<std::int16_t> Samples(const SoundDefinition& definition, const std::string& key,
                                             DiskCache& cache);
};

}  // namespace engine
