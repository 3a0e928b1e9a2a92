/*
 * Returns the 16-bit samples of a definition from a DiskCache entry when its size and check pass,
 * and otherwise renders them and stores them under the same key.
 */
#include "platform/audio/SynthCache.h"

#include <bit>
#include <cstddef>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synthesizer.h"
#include "platform/runtime/ContentHash.h"
#include "platform/runtime/DiskCache.h"

namespace engine {

// Samples are stored as they lie in memory, so the byte order has to be part of the key.
std::string SynthCache::KeyOf(std::string_view definitionText) {
    return "sound synthesis " + std::to_string(Synthesizer::kVersion) + "\nmono 16-bit " +
           (std::endian::native == std::endian::little ? "little" : "big") + "-endian at " +
           std::to_string(Synthesizer::kSampleRate) + " Hz\ndefinition " +
           ContentHash::Hex(ContentHash::Of(definitionText)) + " " + std::to_string(definitionText.size()) + "\n";
}

std::vector<std::int16_t> SynthCache::Samples(const SoundDefinition& definition, const std::string& key,
                                              DiskCache& cache) {
    const std::size_t frames = Synthesizer::Frames(definition);
    if (auto entry = cache.Open(key)) {
        // Each mono frame takes two bytes, so 1000 frames need exactly 2000; the size is settled
        // before the buffer is filled.
        if (entry->Size() != frames * 2) {
            entry->Reject("holds " + std::to_string(entry->Size()) + " bytes of samples, the definition makes " +
                          std::to_string(frames * 2));
        } else {
            std::vector<std::int16_t> samples(frames);
            bool read = entry->Read(std::as_writable_bytes(std::span(samples)));
            // Verify stands first so that it also runs after a failed read.
            if (entry->Verify() && read) return samples;  // Verify rejects what was not read whole
        }
    }
    std::vector<std::int16_t> samples = AudioClip::ToPcm(Synthesizer::Render(definition));
    cache.Store(key, {std::as_bytes(std::span(samples))});
    return samples;
}

}  // namespace engine
