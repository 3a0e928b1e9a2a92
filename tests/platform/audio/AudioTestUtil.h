/*
 * Peak and Rms measure loudness over a half-open range of sample indexes, while Frequency takes
 * its range in seconds. ScratchAssets points the process-wide asset root at a temporary folder for
 * as long as it lives, so paths given to loaders resolve to files the test wrote.
 */
#pragma once
// Measurements on rendered samples (kRate a second), and a scratch asset root for clip files.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Synthesizer.h"
#include "platform/core/ResourcePath.h"

namespace engine::test {

// Rendered samples a second.
inline constexpr int kRate = Synthesizer::kSampleRate;

// The default end wraps to the largest size_t and is cut to the sample count, so it means up to
// the end. An empty range gives 0.
inline double Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = std::size_t(-1)) {
    double p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, double(std::fabs(s[i])));
    return p;
}

inline double Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = std::size_t(-1)) {
    to = std::min(to, s.size());
    // An empty or reversed range gives 0 and avoids dividing by zero.
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// Pitch from upward zero crossings between two times.
inline double Frequency(const std::vector<float>& s, int rate, double from, double to) {
    std::size_t a = std::size_t(from * rate), b = std::min(s.size(), std::size_t(to * rate));
    int first = -1, last = -1, crossings = 0;
    // Starts one past the first sample, as each step looks back at the one before.
    for (std::size_t i = a + 1; i < b; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (first < 0) first = int(i);
            last = int(i);
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    // Crossings bound periods, so there is one period fewer: crossings at samples 100, 200 and 300
    // at 44100 Hz give 2 × 44100 / 200 = 441 Hz.
    return double(crossings - 1) * rate / double(last - first);
}

// A fresh asset root for the test's files; the old root comes back afterwards.
class ScratchAssets {
public:
    ScratchAssets() : old_(ResourcePath::Root()) {
        char tmpl[] = "/tmp/brindle-audio-XXXXXX";
        root_ = ::mkdtemp(tmpl);
        ResourcePath::SetRoot(root_);
    }
    ~ScratchAssets() {
        // The old root is back in place before the folder disappears.
        ResourcePath::SetRoot(old_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would restore the root and delete the folder a second time.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path old_;
    std::filesystem::path root_;
};

}  // namespace engine::test
