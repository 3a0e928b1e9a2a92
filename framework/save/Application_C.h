#pragma once
// Application events for the framework: the app runner reports pause, resume
// and quit here (window focus lost and regained, window closed, SIGTERM/SIGINT,
// the end of a headless run), on the main thread between frames, and every
// listener hears them in the order it subscribed.
//
//     Application_C::NotifyPause(true);   // focus lost (or the app went to the background)
//     Application_C::NotifyPause(false);  // focus regained
//     Application_C::NotifyQuit();        // before the world is torn down
#include <functional>
#include <utility>
#include <vector>

namespace Brindle::FrameWork {

class Application_C {
public:
    enum class EventType { Pause = 0, Resume = 1, Quit = 2 };
    using Listener = std::function<void(EventType)>;

    // Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    static size_t ListenerCount();

    static void NotifyPause(bool isPause);
    static void NotifyQuit();
    // True once NotifyQuit ran (a second quit notice is ignored).
    static bool IsQuitting();
    // Forgets the quit state (a new run in the same process, as tests do).
    static void ResetQuit_Func();

private:
    static void Notify(EventType type);
};

}  // namespace Brindle::FrameWork
