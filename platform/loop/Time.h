#pragma once
// Frame time: scaled and unscaled frame time, time since start-up, real time,
// the time scale, the fixed step (0.02 s) and the largest frame time (1/3 s).
// Inside a fixed step, DeltaTime() is the fixed step and GameTime() the fixed time.

namespace engine {

struct TimeState {
    double gameTime = 0;      // scaled seconds since start-up (frame start)
    double unscaledTime = 0;  // unscaled seconds since start-up (frame start)
    double realtime = 0;      // real seconds since start-up (headless: as unscaled)
    double fixedTime = 0;     // scaled seconds of the fixed steps run so far
    double accumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int fixedStepCount = 0;
    int targetFrameRate = 60;
    int holds = 0;  // while above 0, scaled time stands still whatever the time scale
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float GameTime();  // the engine's "time"
    static double GameTimePrecise();
    static float UnscaledTime();
    static double UnscaledTimePrecise();
    static float RealtimeSinceStartup();
    static double RealtimePrecise();
    static float FixedTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are refused
    // Holds scaled time (no scaled frame time, no fixed steps) until every Hold
    // is matched by a Release, leaving the time scale as the game set it: what
    // covers the whole app (a full-screen ad) stops the game under it.
    static void Hold();
    static void Release();
    static bool Held();
    // The scale the frame runs at: 0 while held, else the time scale.
    static float EffectiveTimeScale();
    static int FrameCount();
    static int FixedStepCount();
    static bool InFixedStep();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static TimeState& State();
    static void Reset();
};

}  // namespace engine
