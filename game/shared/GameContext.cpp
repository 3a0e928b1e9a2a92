#include "game/shared/GameContext.h"

namespace {
GameContext* installed = nullptr;
}  // namespace

GameContext& GameContext::Current() {
    static GameContext idle;
    return installed ? *installed : idle;
}

void GameContext::Install(GameContext* context) { installed = context; }

void GameContext::FlyCoins(const CoinFlightDef& def) const {
    if (coinFlight.HasListener()) {
        coinFlight.Send(def);
    } else if (def.onLanded) {
        def.onLanded(def.value);
    }
}
