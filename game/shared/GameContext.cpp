/*
 * Keeps track of which game context is current and moves the observers along when it changes.
 * While nothing is installed, a static idle context stands in, so Current() always has one to
 * return.
 */
#include "game/shared/GameContext.h"

#include <algorithm>
#include <vector>

namespace {
// Not owned: the context's destructor clears it, so it does not dangle.
GameContext* installed = nullptr;

std::vector<GameContext::Observer*>& Observers() {
    static std::vector<GameContext::Observer*> list;
    return list;
}
}  // namespace

GameContext::~GameContext() {
    // Runs before the events are destroyed, so observers can still detach from them.
    if (installed == this) Install(nullptr);
}

GameContext& GameContext::Current() {
    static GameContext idle;
    return installed ? *installed : idle;
}

void GameContext::Install(GameContext* context) {
    GameContext& before = Current();
    installed = context;
    GameContext& now = Current();
    if (&before == &now) return;
    // Attach and Detach must not add or remove observers, as that would change the list during
    // this loop.
    for (Observer* o : Observers()) {
        o->Detach(before);
        o->Attach(now);
    }
}

void GameContext::AddObserver(Observer* observer) {
    auto& list = Observers();
    if (std::find(list.begin(), list.end(), observer) != list.end()) return;
    list.push_back(observer);
    observer->Attach(Current());
}

void GameContext::RemoveObserver(Observer* observer) {
    auto& list = Observers();
    auto it = std::find(list.begin(), list.end(), observer);
    if (it == list.end()) return;
    list.erase(it);
    observer->Detach(Current());
}

void GameContext::FlyCoins(const CoinFlightDef& def) const {
    if (coinFlight.HasListener()) {
        coinFlight.Send(def);
    } else {
        coinsLanded.Send({def.value});
    }
}
