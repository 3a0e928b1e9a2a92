/*
 * Turns WAV files, OGG files and JSON sound definitions into 16-bit clips, and clips into chunks
 * that SDL_mixer can play. Load looks in a cache by path, then LoadFile picks a loader by
 * extension. WAV and OGG clips hold their samples from the start; a definition's clip knows just
 * its length until Make runs its maker, on a worker begun by MakeAhead or on the thread that first
 * needs it. Chunk wraps samples converted to the device's format and rebuilds them when the
 * AudioSystem's generation changes. Samples, Chunk and the destructor call WaitForWorker before
 * touching what the worker writes.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundDefinition.h"
#include "platform/audio/SynthCache.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/ResourcePath.h"
#include "platform/runtime/DiskCache.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

// The transparent std::less<> lets Load search by string_view without building a string. No lock
// guards the map, so Load and ClearCache belong on one thread.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

// Converts PCM between formats at one rate and channel count; empty on failure.
bool Convert(const std::uint8_t* data, std::size_t bytes, SDL_AudioFormat from, int fromChannels, int fromRate,
             SDL_AudioFormat to, int toChannels, int toRate, std::vector<std::uint8_t>& out, std::string& error) {
    // Rate and channel count may change too, as ConvertForDevice needs; the file loaders pass the
    // same ones on both sides.
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, from, Uint8(fromChannels), fromRate, to, Uint8(toChannels), toRate);
    if (built < 0) {
        error = SDL_GetError();
        return false;
    }
    // Zero means the formats already match, so the bytes are copied as they are.
    if (built == 0) {
        out.assign(data, data + bytes);
        return true;
    }
    cvt.len = int(bytes);
    // SDL converts in place, so the buffer must hold the largest intermediate size. For 1000 bytes
    // of 16-bit mono going to stereo at the same rate, len_mult is 2 and the buffer 2000 bytes.
    out.assign(bytes * std::size_t(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(out.data(), data, bytes);
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return false;
    }
    // len_cvt is the size really produced, which can be less than the room reserved.
    out.resize(std::size_t(cvt.len_cvt));
    return true;
}

std::vector<std::int16_t> ToSamples(const std::vector<std::uint8_t>& bytes) {
    // Expects 16-bit samples in native byte order; an odd last byte is dropped, so 5 bytes give 2
    // samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name) {
    std::string where = file.string();
    SDL_RWops* rw = SDL_RWFromFile(where.c_str(), "rb");
    if (!rw) throw AssetError(where + ": cannot open (" + SDL_GetError() + ")");
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure as well, so no path here closes it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        throw AssetError(where + ": not a readable WAV file (" + SDL_GetError() + ")");
    if (spec.channels < 1 || spec.channels > 2) {
        SDL_FreeWAV(buffer);
        throw AssetError(where + ": has " + std::to_string(spec.channels) + " channels; clips are mono or stereo");
    }
    std::vector<std::uint8_t> pcm;
    std::string error;
    bool ok = Convert(buffer, length, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq,
                      pcm, error);
    // Freed before the result is checked, so the throw below leaks nothing.
    SDL_FreeWAV(buffer);
    if (!ok) throw AssetError(where + ": cannot convert its samples (" + error + ")");
    return std::make_shared<AudioClip>(std::move(name), spec.freq, spec.channels, ToSamples(pcm));
}

std::shared_ptr<AudioClip> LoadOgg(const std::filesystem::path& file, std::string name) {
    std::string where = file.string();
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.HasMixer()) throw AssetError(where + ": cannot decode OGG without an audio mixer");
    Mix_Chunk* chunk = Mix_LoadWAV(where.c_str());
    if (!chunk) throw AssetError(where + ": not a readable OGG file (" + Mix_GetError() + ")");
    std::vector<std::uint8_t> pcm;
    std::string error;
    // Mix_LoadWAV has already converted the sound to the open device's format, so the clip takes
    // the device's rate and channel count, not the file's.
    bool ok = Convert(chunk->abuf, chunk->alen, audio.DeviceFormat(), audio.DeviceChannels(), audio.DeviceFrequency(),
                      AUDIO_S16SYS, audio.DeviceChannels(), audio.DeviceFrequency(), pcm, error);
    Mix_FreeChunk(chunk);
    if (!ok) throw AssetError(where + ": cannot convert its samples (" + error + ")");
    return std::make_shared<AudioClip>(std::move(name), audio.DeviceFrequency(), audio.DeviceChannels(),
                                       ToSamples(pcm));
}

// The length is known from the definition; synthesis waits for a need (or a
// worker, when the device can be heard).
std::shared_ptr<AudioClip> LoadDefinition(const std::filesystem::path& file, std::string name) {
    std::string text = ResourcePath::ReadFile(file);
    auto def = std::make_shared<const SoundDefinition>(ParseSoundDefinition(text, file.string()));
    // The maker holds the definition by shared pointer and the key by value, so it can run after
    // this function has returned, on another thread.
    auto clip = std::make_shared<AudioClip>(
        std::move(name), Synthesizer::kSampleRate, 1, Synthesizer::Frames(*def),
        [def, key = SynthCache::KeyOf(text)] { return SynthCache::Samples(*def, key, DiskCache::User()); });
    if (!AudioSystem::Get().IsSilent()) clip->MakeAhead();
    return clip;
}

// Bytes go out low first whatever the host's order, as WAV requires: 44100 (0xAC44) is written as
// 44 AC.
void Put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {char(v & 0xFF), char(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    out.write(b, 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), frames_(0), samples_(std::move(samples)) {
    if (frequency_ <= 0) throw AssetError("clip '" + name_ + "': frequency must be positive");
    if (channels_ < 1 || channels_ > 2) throw AssetError("clip '" + name_ + "': must be mono or stereo");
    // Divided only after the channel check, which rules out zero. Five stereo samples make 2
    // frames, and the resize drops the fifth.
    frames_ = samples_.size() / std::size_t(channels_);
    samples_.resize(frames_ * std::size_t(channels_));
    ready_ = true;
}

// The samples do not exist yet: frames is a promise that Make later enforces, and ready_ is not
// set here.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::size_t frames, Maker make)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), frames_(frames), make_(std::move(make)) {
    if (frequency_ <= 0) throw AssetError("clip '" + name_ + "': frequency must be positive");
    if (channels_ < 1 || channels_ > 2) throw AssetError("clip '" + name_ + "': must be mono or stereo");
}

AudioClip::~AudioClip() {
    // The worker uses this object, so it must finish before any member goes. The chunk is then
    // freed while the mixData_ it points into still exists.
    WaitForWorker();
    if (chunk_) Mix_FreeChunk(chunk_);
}

void AudioClip::Make() const {
    // Concurrent callers wait here until the one running the maker is done. If the maker throws,
    // the flag stays unset and make_ is kept, so the next call tries again.
    std::call_once(made_, [this] {
        if (!make_) return;  // given at construction
        std::vector<std::int16_t> made = make_();
        // The length told at load holds whatever the maker gave.
        made.resize(frames_ * std::size_t(channels_));
        samples_ = std::move(made);
        make_ = nullptr;
        ready_ = true;
    });
}

void AudioClip::WaitForWorker() const {
    std::future<void> worker;
    {
        std::lock_guard lock(workerMutex_);
        // Moved out under the lock but waited for outside it, so the mutex is not held through a
        // long synthesis.
        worker = std::move(worker_);
    }
    // Uses wait, not get, so an exception from the worker is not thrown here; the caller's own
    // Make runs the maker again and throws on its thread.
    if (worker.valid()) worker.wait();
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    WaitForWorker();
    Make();
    return samples_;
}

bool AudioClip::HasSamples() const { return ready_; }

void AudioClip::MakeAhead() const {
#ifdef __EMSCRIPTEN__
    return;  // a page has no worker threads: a clip is made when it first plays
#endif
    if (ready_) return;
    std::lock_guard lock(workerMutex_);
    // A finished worker's future stays valid until WaitForWorker takes it, so repeated calls start
    // no second one.
    if (worker_.valid()) return;
    AudioSystem& audio = AudioSystem::Get();
    // Device settings are read here and passed by value, so the worker's conversion matches one
    // generation even if the device changes meanwhile.
    const bool device = audio.HasMixer();
    const std::uint16_t format = audio.DeviceFormat();
    const int channels = audio.DeviceChannels(), frequency = audio.DeviceFrequency();
    const std::uint64_t generation = audio.Generation();
    try {
        worker_ = std::async(std::launch::async, [this, device, format, channels, frequency, generation] {
            // SDL keeps per-thread state (its error text) that only this frees.
            struct ThreadEnd {
                ~ThreadEnd() { SDL_TLSCleanup(); }
            } end;
            Make();
            std::string error;  // a failure is met again, and told, when the clip first plays
            if (device) ConvertForDevice(format, channels, frequency, generation, error);
        });
    } catch (const std::system_error& e) {
        // The clip stays unmade, and Samples or Chunk will make it on the calling thread.
        Log::Warning("audio: clip '" + name_ + "' is made when it first plays (no worker thread: " + e.what() + ")");
    }
}

bool AudioClip::ConvertForDevice(std::uint16_t format, int channels, int frequency, std::uint64_t generation,
                                 std::string& error) const {
    Make();
    // Cleared first, so a failed conversion cannot leave the old generation standing beside
    // changed data.
    mixGeneration_ = 0;
    if (!Convert(reinterpret_cast<const std::uint8_t*>(samples_.data()), samples_.size() * 2, AUDIO_S16SYS, channels_,
                 frequency_, format, channels, frequency, mixData_, error)) {
        mixData_.clear();
        return false;
    }
    mixGeneration_ = generation;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    // A load that throws never reaches the emplace below, so a failed path is tried afresh next
    // time.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = ResourcePath::Find(path, {".wav", ".ogg", ".json"});
    auto clip = LoadFile(file, std::string(path));
    cache.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string name) {
    std::string ext = file.extension().string();
    // Lets "HIT.WAV" load like "hit.wav". The unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".json") return LoadDefinition(file, std::move(name));
    if (ext == ".wav") return LoadWav(file, std::move(name));
    if (ext == ".ogg") return LoadOgg(file, std::move(name));
    throw AssetError(file.string() + ": not an audio clip (.wav, .ogg or a .json sound definition)");
}

std::vector<std::int16_t> AudioClip::ToPcm(const std::vector<float>& samples) {
    // Samples beyond -1 to 1 are clamped, as they would overflow 16 bits. 1 gives 32767, -1 gives
    // -32767 and 0.5 gives 16383.5, rounded to 16384.
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  const std::vector<float>& samples) {
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, ToPcm(samples));
}

// Drops just the cache's references: clips held elsewhere live on, and a later Load of the same
// path builds a separate clip.
void AudioClip::ClearCache() { Cache().clear(); }

void AudioClip::SaveWav(const std::filesystem::path& file) const {
    // Fetched before the file is opened, so a maker that throws does not leave an existing file
    // emptied.
    const std::vector<std::int16_t>& samples = Samples();
    std::ofstream out(file, std::ios::binary);
    if (!out) throw AssetError("cannot write " + file.string());
    std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, std::uint16_t(channels_));
    Put32(out, std::uint32_t(frequency_));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    Put32(out, std::uint32_t(frequency_ * channels_ * 2));
    Put16(out, std::uint16_t(channels_ * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (std::int16_t s : samples) Put16(out, std::uint16_t(s));
    if (!out) throw AssetError("error while writing " + file.string());
}

// The clip keeps ownership of the chunk; a pointer from an earlier call dies when a new generation
// makes this rebuild it. Null means there is no mixer or nothing to play.
Mix_Chunk* AudioClip::Chunk() const {
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.HasMixer()) return nullptr;
    if (chunk_ && chunkGeneration_ == audio.Generation()) return chunk_;
    WaitForWorker();
    // The old chunk points into mixData_, so it has to go before ConvertForDevice overwrites that
    // buffer.
    if (chunk_) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    std::string error;
    // Skipped when the worker already converted for this generation. After a failure the
    // generations still differ, so the next call tries again.
    if (mixGeneration_ != audio.Generation() && !ConvertForDevice(audio.DeviceFormat(), audio.DeviceChannels(),
                                                                  audio.DeviceFrequency(), audio.Generation(), error)) {
        Log::Warning("audio: cannot prepare clip '" + name_ + "' for the device (" + error + ")");
        return nullptr;
    }
    if (mixData_.empty()) return nullptr;
    // SDL_mixer does not copy these bytes, so mixData_ must stay unchanged for as long as chunk_
    // exists.
    chunk_ = Mix_QuickLoad_RAW(mixData_.data(), Uint32(mixData_.size()));
    chunkGeneration_ = audio.Generation();
    return chunk_;
}

}  // namespace engine
