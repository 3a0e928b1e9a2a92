#pragma once
// An audio clip: 16-bit PCM samples (interleaved when stereo) with their rate
// and channel count, and the mixer's copy in the device format, built when
// the clip first plays.
//
// Clips load by resources path from "<path>.wav" or "<path>.ogg" (decoded by
// SDL2_mixer) or from a sound definition "<path>.json" (see SoundDefinition.h).
// A definition's length is known at load; its samples are made when first
// needed: on a worker from load on when a device can be heard, never on the
// dummy driver unless something reads them. Made samples are kept in the
// user's disk cache, keyed by the definition's text. Loaded clips are cached
// by path.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);
    // A clip of `frames` frames whose samples `make` gives when first needed
    // (it is called once, on this thread or on the worker of MakeAhead).
    using Maker = std::function<std::vector<std::int16_t>()>;
    AudioClip(std::string name, int frequency, int channels, std::size_t frames, Maker make);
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
    // Float samples in -1..1 as 16-bit PCM.
    static std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);
    static void ClearCache();

    // The resources path it was loaded from, or the name it was made with.
    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }
    double Length() const { return double(Frames()) / frequency_; }
    // The samples, made first if they are not yet (waiting for a worker making them).
    const std::vector<std::int16_t>& Samples() const;
    // Starts making the samples, and the mixer's copy for the open device, on a
    // worker thread; Samples() and Chunk() wait for it. Does nothing for a
    // clip that has its samples.
    void MakeAhead() const;
    // Whether the samples exist yet (made, or given).
    bool HasSamples() const;

    // Writes a 16-bit PCM WAV file (previews, tools).
    void SaveWav(const std::filesystem::path& file) const;

    // The mixer's chunk for the open device; null without a mixer.
    Mix_Chunk* Chunk() const;

private:
    void Make() const;
    void WaitForWorker() const;
    // Converts the samples for the device of this mixer generation into mixData_.
    bool ConvertForDevice(std::uint16_t format, int channels, int frequency, std::uint64_t generation,
                          std::string& error) const;

    std::string name_;
    int frequency_;
    int channels_;
    std::size_t frames_;
    mutable std::vector<std::int16_t> samples_;
    mutable Maker make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::future<void> worker_;
    mutable std::mutex workerMutex_;

    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::vector<std::uint8_t> mixData_;
    mutable std::uint64_t mixGeneration_ = 0;  // the generation mixData_ was made for (0: none)
    mutable std::uint64_t chunkGeneration_ = 0;
};

}  // namespace engine
