// Renders sound definitions (or any clip) to WAV files and prints their
// length, peak and DC offset (in dBFS and as a share of full scale), RMS, loop
// seam and how it ends (the last sample, the peak of the last 10 ms); with
// --play it also plays each one on the audio device.
//
//   render_sound [--play] [--out DIR] sounds/coin assets/sounds/music_game.json ...
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ResourcePath.h"

namespace {

const char* kUsage =
    "usage: render_sound [--play] [--out DIR] SOUND...\n"
    "  SOUND      a resources path (sounds/coin) or a file (assets/sounds/coin.json, any .wav or .ogg)\n"
    "  --out DIR  where the WAV files go (default: the current folder)\n"
    "  --play     also play each sound on the audio device\n"
    "Prints length, peak and DC offset in dBFS, RMS, the loop seam and the end (last sample, last 10 ms) of each "
    "sound.\n";

// Silence has no finite level, so zero gives minus infinity; half of full scale gives about -6.0.
// Callers must pass a magnitude, because negative input also ends up at minus infinity.
double Dbfs(double level) { return level <= 0 ? -INFINITY : 20 * std::log10(level); }

void Report(const engine::AudioClip& clip, const std::filesystem::path& wav) {
    const auto& s = clip.Samples();
    double sum = 0, sumSq = 0;
    int peak = 0, seam = 0, step = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(int(s[i])));
        sum += s[i];
        sumSq += double(s[i]) * s[i];
        if (i > 0) step = std::max(step, std::abs(s[i] - s[i - 1]));
    }
    if (!s.empty()) seam = std::abs(s.front() - s.back());
    double n = s.empty() ? 1.0 : double(s.size());
    double peakLevel = peak / 32767.0, dc = sum / n / 32767.0;
    std::printf(
        "%-24s %7.3f s  peak %6.1f dBFS (%.3f)  DC %+.4f (%6.1f dBFS)  rms %.3f  loop seam %d (largest step %d)\n",
        clip.Name().c_str(), clip.Length(), Dbfs(peakLevel), peakLevel, dc, Dbfs(std::fabs(dc)),
        std::sqrt(sumSq / n) / 32767.0, seam, step);
    // How the clip ends: its last sample and the loudest of its last 10 ms (a
    // clip played once must end at silence, or it clicks).
    std::size_t tail = std::min(s.size(), std::size_t(clip.Frequency() * clip.Channels() / 100));
    int tailPeak = 0;
    for (std::size_t i = s.size() - tail; i < s.size(); ++i) tailPeak = std::max(tailPeak, std::abs(int(s[i])));
    std::printf("%-24s end: last sample %d, last 10 ms peak %.1f dBFS (%d)\n", "", s.empty() ? 0 : int(s.back()),
                Dbfs(tailPeak / 32767.0), tailPeak);
    std::printf("%-24s -> %s\n", "", wav.string().c_str());
}

std::shared_ptr<engine::AudioClip> LoadSound(const std::string& arg) {
    std::filesystem::path p(arg);
    std::error_code ec;
    if (p.has_extension() && std::filesystem::is_regular_file(p, ec))
        return engine::AudioClip::LoadFile(p, p.stem().string());
    if (p.has_extension()) throw std::runtime_error(arg + ": no such file");
    return engine::AudioClip::Load(arg);
}

}  // namespace

int main(int argc, char** argv) {
    bool play = false;
    std::filesystem::path out = ".";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--play") {
            play = true;
        } else if (a == "--out") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "render_sound: --out needs a folder\n%s", kUsage);
                return 2;
            }
            out = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "render_sound: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        } else {
            paths.push_back(a);
        }
    }
    if (paths.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Rendering needs no device; only --play opens one (and may print the driver's complaints).
    if (!play) setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    auto& audio = engine::AudioSystem::Get();
    audio.SetClock([] { return SDL_GetTicks64() / 1000.0; });
    int failures = 0;
    for (const auto& path : paths) {
        try {
            auto clip = LoadSound(path);
            auto file =
                std::filesystem::absolute(out / (std::filesystem::path(clip->Name()).filename().string() + ".wav"));
            clip->SaveWav(file);
            Report(*clip, file);
            if (play && audio.HasMixer()) {
                int channel = audio.AllocateChannel();
                audio.PlayOnChannel(channel, *clip, false, 1.0f);
                SDL_Delay(Uint32(clip->Length() * 1000) + 100);
                audio.ReleaseChannel(channel);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "render_sound: %s\n", e.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
