/*
 * Charges the processor time since the previous mark to the phase that has just ended, then folds
 * the finished frame into the totals and a short list of the slowest. BeginFrame has to come
 * first, because it clears the current frame and sets the first mark. The totals grow by one float
 * per frame for as long as frames are recorded.
 */
#include "platform/loop/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

}  // namespace

const char* FrameStats::Name(Phase phase) {
    switch (phase) {
        case Phase::Input: return "input";
        case Phase::FixedSteps: return "fixedSteps";
        case Phase::Update: return "update";
        case Phase::Tweens: return "tweens";
        case Phase::LateUpdate: return "lateUpdate";
        case Phase::Render: return "render";
        case Phase::EndOfFrame: return "endOfFrame";
        case Phase::Count: break;
    }
    return "?";
}

double FrameStats::ThreadSeconds() {
    // This clock belongs to the calling thread, so the two readings of a phase must come from the
    // same thread.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void FrameStats::BeginFrame(long long frame) {
    current_ = Frame{};
    current_.frame = frame;
    phaseStart_ = ThreadSeconds();
}

void FrameStats::EndPhase(Phase phase) {
    double now = ThreadSeconds();
    // Added rather than assigned, so a phase that ends twice in a frame keeps both parts.
    current_.phaseMs[std::size_t(phase)] += (now - phaseStart_) * 1000.0;
    phaseStart_ = now;
}

// The frame time is the sum of its phases; work after the last EndPhase is not counted.
void FrameStats::EndFrame() { Add(current_.frame, current_.phaseMs); }

void FrameStats::Add(long long frame, const std::array<double, kPhases>& phaseMs) {
    Frame f;
    f.frame = frame;
    f.phaseMs = phaseMs;
    for (double ms : phaseMs) f.ms += ms;
    totals_.push_back(float(f.ms));
    // Once the list is full, a frame that only ties with its last entry is left out.
    if (slowest_.size() == kSlowestKept && f.ms <= slowest_.back().ms) return;
    // The list runs from slowest to fastest, and equal times stay in order of arrival. Adding 7 ms
    // to 9, 7, 6, 5, 4 puts it before the 6, and the 4 drops out.
    auto at = std::upper_bound(slowest_.begin(), slowest_.end(), f.ms,
                               [](double ms, const Frame& other) { return ms > other.ms; });
    slowest_.insert(at, f);
    if (slowest_.size() > kSlowestKept) slowest_.pop_back();
}

nlohmann::ordered_json FrameStats::ToJson() const {
    // Sorted as a copy, which leaves the recorded order as it is.
    std::vector<float> sorted = totals_;
    std::sort(sorted.begin(), sorted.end());
    // The nearest-rank percentile: the smallest frame time that this share of frames does not exceed.
    auto percentile = [&](double p) {
        if (sorted.empty()) return 0.0;
        // For 50 frames, p99 gives 49.5, rounded up to rank 50, which is index 49 and so the
        // slowest frame. The clamp keeps the index inside the list.
        auto rank = std::size_t(std::ceil(p * double(sorted.size())));
        return double(sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1]);
    };
    nlohmann::ordered_json slowest = nlohmann::ordered_json::array();
    for (const Frame& f : slowest_) {
        nlohmann::ordered_json phases = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < kPhases; ++i) phases[Name(Phase(i))] = Rounded(f.phaseMs[i]);
        slowest.push_back({{"frame", f.frame}, {"ms", Rounded(f.ms)}, {"phases", phases}});
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["frames"] = Frames();
    out["p50Ms"] = Rounded(percentile(0.50));
    out["p99Ms"] = Rounded(percentile(0.99));
    out["maxMs"] = Rounded(sorted.empty() ? 0.0 : double(sorted.back()));
    out["slowest"] = slowest;
    return out;
}

}  // namespace engine
