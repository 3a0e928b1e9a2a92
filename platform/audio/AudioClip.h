#pragma once
// An audio clip: 16-bit PCM samples (interleaved when stereo) with their rate
// and channel count, and the mixer's copy in the device format, built when
// the clip first plays.
//
// Clips load by resources path from "<path>.wav" or "<path>.ogg" (decoded by
// SDL2_mixer) or from a sound definition "<path>.json" that is synthesized at
// load (see SoundDefinition.h). Loaded clips are cached by path.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at a resources path ("sounds/coin"), loaded once and cached.
    // Throws AssetError naming the file (and the field, for definitions).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Loads one file (.wav, .ogg or .json) without the cache.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string name);
    // A clip from float samples in -1..1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  const std::vector<float>& samples);
    static void ClearCache();

    // The resources path it was loaded from, or the name it was made with.
    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / std::size_t(channels_); }
    double Length() const { return double(Frames()) / frequency_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }

    // Writes a 16-bit PCM WAV file (previews, tools).
    void SaveWav(const std::filesystem::path& file) const;

    // The mixer's chunk for the open device; null without a mixer.
    Mix_Chunk* Chunk() const;

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<std::int16_t> samples_;

    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::vector<std::uint8_t> mixData_;
    mutable std::uint64_t chunkGeneration_ = 0;
};

}  // namespace engine
