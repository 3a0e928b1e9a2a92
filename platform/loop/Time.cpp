/*
 * Keeps the frame clock in a single TimeState that the static functions read and State() hands out
 * by reference, so callers can write the fields that have no setter. Inside a fixed step the delta
 * and game time getters switch to the fixed values, so the same game code works in both kinds of
 * update. Holds are counted apart from the time scale, and Reset() clears them along with
 * everything else.
 */
#include "platform/loop/Time.h"

#include <string>

#include "platform/runtime/Log.h"

namespace engine {
namespace {
TimeState state;
}

TimeState& Time::State() { return state; }
void Time::Reset() { state = TimeState{}; }

float Time::DeltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
float Time::UnscaledDeltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.unscaledDeltaTime; }
float Time::GameTime() { return static_cast<float>(GameTimePrecise()); }
double Time::GameTimePrecise() { return state.inFixedStep ? state.fixedTime : state.gameTime; }
float Time::UnscaledTime() { return static_cast<float>(state.unscaledTime); }
double Time::UnscaledTimePrecise() { return state.unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(state.realtime); }
double Time::RealtimePrecise() { return state.realtime; }
float Time::FixedTime() { return static_cast<float>(state.fixedTime); }
float Time::FixedDeltaTime() { return state.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are dropped silently and the old step stays.
    if (seconds > 0) state.fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { return state.maximumDeltaTime; }
float Time::TimeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0)) {
        Log::Error("Time scale must be 0 or more, got " + std::to_string(scale));
        return;
    }
    state.timeScale = scale;
}
void Time::Hold() { ++state.holds; }
void Time::Release() {
    // A surplus Release is ignored, so the next Hold still takes effect.
    if (state.holds > 0) --state.holds;
}
bool Time::Held() { return state.holds > 0; }
float Time::EffectiveTimeScale() { return Held() ? 0.0f : state.timeScale; }
int Time::FrameCount() { return state.frameCount; }
int Time::FixedStepCount() { return state.fixedStepCount; }
bool Time::InFixedStep() { return state.inFixedStep; }
int Time::TargetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }

}  // namespace engine
