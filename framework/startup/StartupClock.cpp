/*
 * Keeps one process-wide callable that Install replaces and Init_Func runs if set.
 */
#include "framework/startup/StartupClock.h"

#include <utility>

namespace Brindle::FrameWork {
namespace {
// A function-local static is built on first use, so Install also works during static
// initialization.
std::function<void()>& Slot() {
    static std::function<void()> initClock;
    return initClock;
}
}  // namespace

void StartupClock::Install(std::function<void()> initClock) { Slot() = std::move(initClock); }

bool StartupClock::IsInstalled() { return static_cast<bool>(Slot()); }

void StartupClock::Init_Func() {
    if (auto& init = Slot()) init();
}

}  // namespace Brindle::FrameWork
