// Renders sound definitions (or any clip) to WAV files and prints their
// length, peak, RMS, soft-limited share and loop seam; with --play it plays
// each one on the audio device.
//
//   render_sound [--play] [--out DIR] sounds/coin sounds/music_game ...
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ResourcePath.h"

namespace {

void Report(const engine::AudioClip& clip) {
    const auto& s = clip.Samples();
    double sum = 0;
    int peak = 0, loud = 0, seam = 0, step = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        int v = std::abs(int(s[i]));
        peak = std::max(peak, v);
        sum += double(s[i]) * s[i];
        if (v > int(0.8 * 32767)) ++loud;
        if (i > 0) step = std::max(step, std::abs(s[i] - s[i - 1]));
    }
    if (!s.empty()) seam = std::abs(s.front() - s.back());
    double n = s.empty() ? 1.0 : double(s.size());
    std::printf("%-24s %7.3f s  %5d Hz  %d ch  peak %.3f  rms %.3f  above 0.8: %.2f%%  loop seam %d (largest step %d)\n",
                clip.Name().c_str(), clip.Length(), clip.Frequency(), clip.Channels(), peak / 32767.0,
                std::sqrt(sum / n) / 32767.0, 100.0 * loud / n, seam, step);
}

}  // namespace

int main(int argc, char** argv) {
    bool play = false;
    std::filesystem::path out = ".";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--play") play = true;
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else paths.push_back(a);
    }
    if (paths.empty()) {
        std::fprintf(stderr, "usage: render_sound [--play] [--out DIR] <resources path>...\n");
        return 2;
    }
    auto& audio = engine::AudioSystem::Get();
    audio.SetClock([] { return SDL_GetTicks64() / 1000.0; });
    int failures = 0;
    for (const auto& path : paths) {
        try {
            auto clip = engine::AudioClip::Load(path);
            Report(*clip);
            auto file = out / (std::filesystem::path(path).filename().string() + ".wav");
            clip->SaveWav(file);
            if (play && audio.HasMixer()) {
                int channel = audio.AllocateChannel();
                audio.PlayOnChannel(channel, *clip, false, 1.0f);
                SDL_Delay(Uint32(clip->Length() * 1000) + 100);
                audio.ReleaseChannel(channel);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
