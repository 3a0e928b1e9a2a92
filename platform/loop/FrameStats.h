#pragma once
// Processor time of each frame's work on the loop's thread, and of its phases,
// for finding frames that take too long (the runner's --frame-stats). Time the
// thread spends waiting (a disk write, a sleep) does not count.
#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class FrameStats {
public:
    // The phases of a frame, in the order the loop runs them.
    enum class Phase { Input, FixedSteps, Update, Tweens, LateUpdate, Render, EndOfFrame, Count };
    static constexpr std::size_t kPhases = std::size_t(Phase::Count);
    static const char* Name(Phase phase);
    // How many of the slowest frames are kept with their phases.
    static constexpr std::size_t kSlowestKept = 5;

    // The loop calls these: the frame begins, a phase ends, the frame ends.
    void BeginFrame(long long frame);
    void EndPhase(Phase phase);
    void EndFrame();

    // A frame measured elsewhere (tests): its number, and milliseconds per phase.
    void Add(long long frame, const std::array<double, kPhases>& phaseMs);

    long long Frames() const { return static_cast<long long>(totals_.size()); }
    // Milliseconds per phase of the frame that ended last.
    const std::array<double, kPhases>& LastFramePhases() const { return current_.phaseMs; }
    // {"frames": N, "p50Ms": ..., "p99Ms": ..., "maxMs": ..., "slowest": [{"frame": ..., "ms": ...,
    // "phases": {"input": ..., ...}}, ...]} (slowest first; milliseconds rounded to microseconds).
    nlohmann::ordered_json ToJson() const;

    // The processor time of the calling thread, in seconds.
    static double ThreadSeconds();

private:
    struct Frame {
        long long frame = 0;
        double ms = 0;
        std::array<double, kPhases> phaseMs{};
    };
    std::vector<float> totals_;
    std::vector<Frame> slowest_;  // at most kSlowestKept, slowest first
    Frame current_;
    double phaseStart_ = 0;
};

}  // namespace engine
