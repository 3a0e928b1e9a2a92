#pragma once
// Runs a game's scene in a window or headless until the window closes, a
// signal arrives, the time limit is reached or the game ends the run; returns
// the process exit code. The asset root is the game's own (installed beside
// the program, else BRINDLE_ASSETS, else its build's); its project
// configuration names its data folder and save key before anything starts.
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

class RunDataFolder;

// One run, in the steps a caller's loop drives: Start, then Frame until it
// answers false (WaitForNextFrame between frames in a window), then Finish.
class GameRun {
public:
    GameRun(const RunnerOptions& options, const GameInfo& game, GameHooks& hooks);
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
    const GameInfo& game_;
    GameHooks& hooks_;
    std::optional<engine::InputScript> script_;
    std::unique_ptr<RunDataFolder> data_;
    bool sdl_ = false;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderTarget> target_;
    WindowState window_;
    std::unique_ptr<DesktopControls> controls_;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::unique_ptr<engine::FrameStats> frameStats_;
    std::string endReason_;
    int code_ = kExitOk;
};

int RunGame(const RunnerOptions& options, const GameInfo& game, GameHooks& hooks);
// "NAME VERSION (build)".
std::string VersionText(const GameInfo& game);
// The whole program: reads the command line (--help, --version), runs, and
// gives the exit code.
int RunMain(int argc, char** argv, const GameInfo& game, GameHooks& hooks);

}  // namespace brindle_app
