#pragma once
// Runs a scene in a window or headless until the window closes, a signal
// arrives or the time limit is reached; returns the process exit code.
#include "RunnerOptions.h"

namespace brindle_app {

enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitLoad = 3 };

int RunGame(const RunnerOptions& options);
// "brindle-game VERSION (build)" on stdout.
void PrintVersion();

}  // namespace brindle_app
