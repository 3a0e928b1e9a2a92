#pragma once
// Runs a scene in a window or headless until the window closes, a signal
// arrives or the time limit is reached; returns the process exit code.
#include <memory>
#include <optional>
#include <string>

#include "DesktopControls.h"
#include "RunnerOptions.h"
#include "WindowState.h"

#include "platform/input/InputScript.h"

namespace engine {
class World;
class RenderTarget;
class FrameLoop;
class FrameStats;
}  // namespace engine

namespace brindle_app {

enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitLoad = 3 };

class AutoplayBot;
class GameRecorder;
class RunDataFolder;

// One run, in the steps a caller's loop drives: Start, then Frame until it
// answers false (WaitForNextFrame between frames in a window), then Finish.
class GameRun {
public:
    explicit GameRun(const RunnerOptions& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Everything before the first frame: kExitOk when the frames may begin,
    // else the exit code (the reason said on stderr).
    int Start();
    // One frame and the checks after it; false when the run is over.
    bool Frame();
    // Holds the frame rate in a window (a few frames a second while paused).
    void WaitForNextFrame();
    // After the last frame: saves, the last summary, the exit code.
    int Finish();

    DesktopControls& Controls() { return *controls_; }
    engine::World* GetWorld() const { return world_.get(); }

private:
    void Teardown();

    const RunnerOptions& o_;
    std::optional<engine::InputScript> script_;
    std::unique_ptr<RunDataFolder> data_;
    std::unique_ptr<GameRecorder> recorder_;
    bool sdl_ = false;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderTarget> target_;
    WindowState window_;
    std::unique_ptr<DesktopControls> controls_;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::unique_ptr<engine::FrameStats> frameStats_;
    std::unique_ptr<AutoplayBot> bot_;
    std::string endReason_;
    int code_ = kExitOk;
};

int RunGame(const RunnerOptions& options);
// "brindle-game VERSION (build)" on stdout.
void PrintVersion();

}  // namespace brindle_app
