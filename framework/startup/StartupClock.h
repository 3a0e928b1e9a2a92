#pragma once
// How start-up reaches the framework clock. The clock lives in a module above
// this one (it runs its timers on the framework's sequence runner, which is a
// singleton of this module), so the clock module installs its initializer here
// when it is loaded; start-up then calls it before the initialization layers.
#include <functional>

namespace Brindle::FrameWork {

class StartupClock {
public:
    static void Install(std::function<void()> initClock);
    static bool IsInstalled();
    // Gets (creating) the clock and initializes it; nothing when none is installed.
    static void Init_Func();
};

}  // namespace Brindle::FrameWork
