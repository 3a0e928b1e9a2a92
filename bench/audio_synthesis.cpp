// Synthesizing sound definitions at load, and the players' per-call costs.
// Targets (one core): every shipped sound definition renders in under 1 s in
// total, the longest music loop in under 300 ms, an effect in under 5 ms;
// Play or PlayOneShot on a player under 20 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"

namespace {

// Resolves the path with .json as the extension to try, and hands the parser the file's name along
// with its text.
engine::SoundDefinition Definition(const std::string& path) {
    auto file = engine::ResourcePath::Find(path, {".json"});
    return engine::ParseSoundDefinition(engine::ResourcePath::ReadFile(file), file.string());
}

// The definition is parsed once outside the timed loop, so only rendering is measured.
// DoNotOptimize keeps the compiler from discarding the unused result.
void BM_RenderDefinition(benchmark::State& state, const char* path) {
    auto def = Definition(path);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Synthesizer::Render(def));
}
// The second argument labels the run in the results and the third is the path passed to the
// benchmark.
BENCHMARK_CAPTURE(BM_RenderDefinition, coin, "sounds/coin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderDefinition, stone_rolling, "sounds/stone_rolling")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderDefinition, music_title, "sounds/music_title")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderDefinition, music_fever, "sounds/music_fever")->Unit(benchmark::kMillisecond);

// The folder is listed before timing starts, so the scan is not measured. The iterator does not
// descend into subfolders.
void BM_LoadEveryShippedSound(benchmark::State& state) {
    std::vector<std::string> paths;
    for (const auto& e : std::filesystem::directory_iterator(engine::ResourcePath::Root() / "sounds")) {
        if (e.path().extension() == ".json") paths.push_back("sounds/" + e.path().stem().string());
    }
    for (auto _ : state) {
        // Clearing the cache in each pass makes every pass load the sounds again instead of
        // reusing the previous pass's clips.
        engine::AudioClip::ClearCache();
        for (const auto& p : paths) benchmark::DoNotOptimize(engine::AudioClip::Load(p));
    }
    // Leaves none of these clips cached for benchmarks that run afterwards.
    engine::AudioClip::ClearCache();
}
BENCHMARK(BM_LoadEveryShippedSound)->Unit(benchmark::kMillisecond);

// One iteration makes both calls, so the reported time is their sum, while the target above is for
// a single call.
void BM_PlayAndPlayOneShot(benchmark::State& state) {
    engine::World world;
    auto* source = world.CreateObject("Sfx")->AddComponent<engine::AudioSource>();
    // 4410 samples at 44100 Hz make a clip of 0.1 s; a step of 0.1 radians per sample is a tone of
    // about 702 Hz.
    std::vector<float> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = float(0.3 * std::sin(double(i) * 0.1));
    auto clip = engine::AudioClip::FromSamples("blip", 44100, 1, samples);
    source->SetClip(clip);
    for (auto _ : state) {
        source->Play();
        source->PlayOneShot(clip, 0.5f);
    }
}
BENCHMARK(BM_PlayAndPlayOneShot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
