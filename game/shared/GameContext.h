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
    // One who hears the events of whichever context is current, from one to
    // the next (a trace writer, a test): attached to the current context when
    // it starts observing, detached from it and attached to the next at each
    // install, detached when it stops.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void Attach(GameContext& context) = 0;
        virtual void Detach(GameContext& context) = 0;
    };

    GameContext() = default;
    // A context is where its listeners are: it is not copied.
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    // An installed context that ends hands over to the idle one.
    ~GameContext();

    static GameContext& Current();
    // Makes `context` the current one (null: back to the idle one).
    static void Install(GameContext* context);
    static void AddObserver(Observer* observer);
    static void RemoveObserver(Observer* observer);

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

    // Events of the game.
    GameEvent<StateChanged> stateChanged;
    GameEvent<GameEnded> gameEnded;
    GameEvent<Kill> kill;
    GameEvent<LineCrossed> lineCrossed;
    GameEvent<CoinsLanded> coinsLanded;
    GameEvent<GoldGained> goldGained;
    GameEvent<GoldChanged> goldChanged;
    GameEvent<HitTaken> hitTaken;
    GameEvent<Healed> healed;
    GameEvent<OrbCollected> orbCollected;
    GameEvent<LevelUp> levelUp;
    GameEvent<BossSpawned> bossSpawned;
    GameEvent<BossWarning> bossWarning;
    GameEvent<BossAtLine> bossAtLine;
    GameEvent<BossKilled> bossKilled;
    GameEvent<BossRest> bossRest;
    GameEvent<FeverStarted> feverStarted;
    GameEvent<FeverEnded> feverEnded;
    GameEvent<Purchased> purchased;
    GameEvent<PartyDown> partyDown;
    GameEvent<OrbsCalled> orbsCalled;
    // The services' notices (also heard on the idle context: a save at quit,
    // an ad after the game).
    GameEvent<AnalyticsSent> analyticsSent;
    GameEvent<AdRequested> adRequested;
    GameEvent<AdShown> adShown;
    GameEvent<AdClosed> adClosed;
    GameEvent<RecordSaved> recordSaved;

    // Calls f with each of the events above that the trace tells, in the
    // order they are declared.
    template <class F>
    void ForEachToldEvent(F&& f) {
        f(stateChanged);
        f(gameEnded);
        f(kill);
        f(goldGained);
        f(hitTaken);
        f(healed);
        f(orbCollected);
        f(levelUp);
        f(bossSpawned);
        f(bossWarning);
        f(bossAtLine);
        f(feverStarted);
        f(feverEnded);
        f(purchased);
        f(analyticsSent);
        f(adRequested);
        f(adShown);
        f(adClosed);
        f(recordSaved);
    }
    // The HUD redraws one of its figures.
    GameEvent<ImageType> hudChanged;

    // Requests to the presentation.
    GameEvent<DamagePrintDef> print;
    GameEvent<CoinFlightDef> coinFlight;
    GameEvent<CurveFlightDef> curveFlight;

    // Requests to the flow controller (the title's start, the panels' pause and resume).
    Brindle::Action<> startGame, pauseGame, resumeGame;

    // Sends a coin flight, or tells its coins landed at once when nothing flies coins.
    void FlyCoins(const CoinFlightDef& def) const;
};
