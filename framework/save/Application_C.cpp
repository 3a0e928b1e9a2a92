/*
 * Keeps a process-wide list of callbacks under integer tokens and calls them on pause, resume and
 * quit. NotifyPause and NotifyQuit choose the event and pass it to Notify, which copies the tokens
 * first and looks each one up again just before its call. The quit flag lets one quit through
 * until it is reset. The list and the flag have no lock, so calls belong on one thread.
 */
#include "framework/save/Application_C.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

namespace {
struct Entry {
    int token;
    Application_C::Listener listener;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
// Tokens start at 1, so a holder can use 0 for "not subscribed".
int nextToken = 1;
bool quitting = false;

const char* EventName(Application_C::EventType type) {
    switch (type) {
        case Application_C::EventType::Pause: return "pause";
        case Application_C::EventType::Resume: return "resume";
        case Application_C::EventType::Quit: return "quit";
    }
    return "?";
}
}  // namespace

int Application_C::AddListener(Listener listener) {
    const int token = nextToken++;
    Listeners().push_back({token, std::move(listener)});
    return token;
}

void Application_C::RemoveListener(int token) {
    auto& list = Listeners();
    std::erase_if(list, [token](const Entry& e) { return e.token == token; });
}

size_t Application_C::ListenerCount() { return Listeners().size(); }

void Application_C::NotifyPause(bool isPause) { Notify(isPause ? EventType::Pause : EventType::Resume); }

void Application_C::NotifyQuit() {
    if (quitting) return;
    // Set before the notice, so a listener that calls NotifyQuit again returns at once, and
    // IsQuitting is already true inside the listeners.
    quitting = true;
    Notify(EventType::Quit);
}

bool Application_C::IsQuitting() { return quitting; }
void Application_C::ResetQuit_Func() { quitting = false; }

void Application_C::Notify(EventType type) {
    // By token, so that a listener may subscribe or leave while the notice runs;
    // one that left is not called, one that joined hears the next notice.
    std::vector<int> tokens;
    for (const Entry& e : Listeners()) tokens.push_back(e.token);
    for (int token : tokens) {
        // The call runs on a copy, because a listener that subscribes or leaves can move or
        // destroy the stored entry.
        Listener listener;
        for (const Entry& e : Listeners()) {
            if (e.token == token) listener = e.listener;
        }
        // Empty when the token has left the list since the copy, or when an empty function was
        // subscribed.
        if (!listener) continue;
        try {
            listener(type);
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("Application ") + EventName(type) + " listener failed: " + ex.what());
        }
    }
}

}  // namespace Brindle::FrameWork
