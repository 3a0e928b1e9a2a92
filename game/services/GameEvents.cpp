/*
 * Keeps the listeners in one list and calls them in the order they were added. A listener that
 * throws a std::exception is logged, and the rest still hear the notice.
 */
#include "game/services/GameEvents.h"

#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace {

struct Entry {
    int id;
    GameEvents::Listener listener;
};

// Built on the first call, so listening works even during another file's static initialization.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> list;
    return list;
}
int nextId = 1;

}  // namespace

void GameEvents::Tell(const std::string& type, nlohmann::json fields) {
    // A copy: a listener may listen or unlisten while it hears.
    std::vector<Entry> now = Listeners();
    // A listener removed during this notice still hears it if its turn has not come; one added
    // waits for the next.
    for (const Entry& e : now) {
        try {
            e.listener(type, fields);
        } catch (const std::exception& ex) {
            engine::Log::Error("game event '" + type + "': a listener failed: " + ex.what());
        }
    }
}

int GameEvents::Listen(Listener listener) {
    int id = nextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void GameEvents::Unlisten(int id) {
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return;
        }
    }
}
