#pragma once
// The game of one scene as its rooms share it: the game state, the scene
// pieces every room needs, the rooms that answer questions (the party, the
// fever gauge), the events the rooms tell each other and the requests the
// presentation and the flow serve. The game controller owns it and installs
// it at scene start; without one, Current() is an idle context in which
// nothing plays and every event goes unheard.
#include "framework/time/Action.h"
#include "game/shared/GameEnums.h"
#include "game/shared/GameEvent.h"
#include "game/shared/GameEventTypes.h"
#include "game/shared/IFeverGauge.h"
#include "game/shared/IParty.h"
#include "platform/core/Object.h"

namespace engine {
class Transform;
}

class GameContext {
public:
    static GameContext& Current();
    // Makes `context` the current one (null: back to the idle one).
    static void Install(GameContext* context);

    GameState state = GameState::Ready;
    bool IsPlaying() const { return state == GameState::Play; }
    // The game has ended in defeat or victory: from then on nothing hurts the party.
    bool IsGameOver() const { return state == GameState::Defeat || state == GameState::Victory; }

    // Where shots and orbs live while they fly.
    engine::Ref<engine::Transform> shellGroup;
    // A shot whose centre passes left of Min or right of Max is removed.
    bool hasShotBounds = false;
    float shotRemoveX_Min = 0, shotRemoveX_Max = 0;

    engine::Ref<IParty> party;
    engine::Ref<IFeverGauge> fever;

    // Events.
    GameEvent<LevelUp> levelUp;
    GameEvent<BossSpawned> bossSpawned;
    GameEvent<BossKilled> bossKilled;
    GameEvent<BossRest> bossRest;
    GameEvent<PartyDown> partyDown;
    GameEvent<OrbsCalled> orbsCalled;
    // The HUD redraws one of its figures.
    GameEvent<ImageType> hudChanged;

    // Requests to the presentation.
    GameEvent<DamagePrintDef> print;
    GameEvent<CoinFlightDef> coinFlight;
    GameEvent<CurveFlightDef> curveFlight;

    // Requests to the flow controller (the title's start, the panels' pause and resume).
    Brindle::Action<> startGame, pauseGame, resumeGame;

    // Sends a coin flight, or credits its value at once when nothing flies coins.
    void FlyCoins(const CoinFlightDef& def) const;
};
