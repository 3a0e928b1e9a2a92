/*
 * Controls one game from scene check to result. Init_Func validates the scene, installs a fresh
 * GameContext and initialises the managers in list order; GameStart_Func then moves Ready to Play,
 * and the context's partyDown and bossKilled messages lead to Defeat_Func or Victory_Func, which
 * both close through GameEnd_Func. The state is kept here and copied into the context by
 * SetState_Func, while TellState_Func announces it separately. isReady_ stays false when loading
 * fails, so such a scene can't be started.
 */
#include "game/flow/GameSystem_Manager.h"

#include <cmath>

#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/flow/PlayFlowSystem_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/services/AdsSystem_Manager.h"
#include "game/services/LogEventName.h"
#include "game/services/LogSystem_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/shared/PhysicsLayers.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

using namespace engine;

void GameSystem_Manager::Init_Func() {
    Base::Init_Func();
    isReady_ = false;
    // Nothing is installed for a scene that fails: Instance, the context and the manager list are
    // left untouched.
    if (!CheckScene_Func()) return;
    Instance = this;
    // The time scale may still be 0 from a pause in the game before.
    Time::SetTimeScale(1);
    isPaused_ = false;
    // Must come before SetState_Func, which writes into the context, and before the managers'
    // Init_Func, which may register there as FeverSystem_Manager does.
    InstallContext_Func();
    PhysicsLayers::Apply_Func(world());
    SetState_Func(GameState::Ready);
    SetInterfaceArr_Func();
    try {
        // uiManager gets two calls: the one with the party right after playerManager, and its
        // plain Init_Func as the last entry of the list.
        for (IGameManger* m : iGameManagerArr) {
            m->Init_Func();
            // The HUD draws the party's figures: it starts once the party has.
            if (m == playerManager.Get()) {
                if (UserInterface_Manager* hud = uiManager.Get()) hud->Init_Func(playerManager.Get());
            }
        }
        if (Victory_Script* victory = victoryClass.Get()) victory->Init_Func();
        if (ResultSystem_Manager* result = resultManager.Get()) result->Init_Func();
    } catch (const SceneError& e) {
        // A manager's own check of its scene values: the scene cannot be played.
        SceneCheck::SetLoadFailure(e.what());
        Log::Error(e.what());
        return;
    }
    SetLogParamSource_Func();
    isReady_ = true;
    // Ready was recorded earlier but is announced only here, when all managers are initialised;
    // after a failure it is never announced.
    TellState_Func();
}

// Builds the context completely, with its limits, its start, pause and resume actions and this
// controller's listeners, and only then installs it, so readers of GameContext::Current() don't
// meet a half-filled one.
void GameSystem_Manager::InstallContext_Func() {
    // A new game: nobody still listens to the last one's context.
    context_ = std::make_unique<GameContext>();
    context_->shellGroup = shellGroup;
    context_->hasShotBounds = true;
    context_->shotRemoveX_Min = shotRemoveX_Min;
    context_->shotRemoveX_Max = shotRemoveX_Max;
    context_->startGame = Brindle::Action<>::Bind(this, &GameSystem_Manager::GameStart_Func);
    context_->pauseGame = Brindle::Action<>::Bind(this, &GameSystem_Manager::Pause_Func);
    context_->resumeGame = Brindle::Action<>::Bind(this, &GameSystem_Manager::Resume_Func);
    context_->partyDown.Listen(this, &GameSystem_Manager::PartyDown_Func);
    context_->bossKilled.Listen(this, &GameSystem_Manager::BossKilled_Func);
    // The stone lanes are scene data of the controller; the stone manager rolls them.
    if (StoneSystem_Manager* stones = stoneSystemManager.Get()) stones->alarmClassArr = alarmClassArr;
    if (CoinCurve_Manager* coins = coinCurveManager.Get()) {
        UserInterface_Manager* hud = uiManager.Get();
        // Without a HUD the coins get a null target but still their picture.
        coins->SetCoinTarget_Func(hud ? hud->goldIconTrf.Get() : nullptr, goldSprite);
    }
    GameContext::Install(context_.get());
}

void GameSystem_Manager::OnDestroy() {
    // Removes the context only if it is still this controller's own; one that a newer controller
    // has installed stays in place.
    if (&GameContext::Current() == context_.get()) GameContext::Install(nullptr);
    Base::OnDestroy();
}

// Changes both copies of the state without telling anyone; the caller follows with TellState_Func
// when listeners should hear of it.
void GameSystem_Manager::SetState_Func(GameState _state) {
    gameState = _state;
    context_->state = _state;
}

void GameSystem_Manager::PartyDown_Func(const PartyDown&) { Defeat_Func(); }

void GameSystem_Manager::BossKilled_Func(const BossKilled& _kill) {
    // Earlier bosses leave the game running; only the kill marked as last wins it.
    if (_kill.isLast) Victory_Func();
}

// Gives the log two callbacks, for the stage level and for an upgrade's level. They capture
// nothing and look the managers up at each call, so they hold no pointer to a manager of an
// earlier scene and give 0 when there is none.
void GameSystem_Manager::SetLogParamSource_Func() {
    ::LogSystem_Manager* log = ::LogSystem_Manager::Instance.Get();
    if (!log) return;
    log->SetParamSource_Func({[] {
                                  EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
                                  return esm ? esm->stageLevel : 0;
                              },
                              [](int _storeBtnType) {
                                  UserInterface_Manager* hud = UserInterface_Manager::Instance.Get();
                                  return hud ? hud->GetUpgradeLv_Func(static_cast<StoreBtnType>(_storeBtnType)) : 0;
                              }});
}

void GameSystem_Manager::SendLog_Func(std::string_view _eventName) {
    if (::LogSystem_Manager* log = ::LogSystem_Manager::Instance.Get()) log->OnLogOverride_Func(_eventName);
}

// Collects every problem before failing, so one load reports them all: each is logged on its own,
// and together they form the load failure, one per line. It runs the fields' own checks first and
// then tests the controller's references.
bool GameSystem_Manager::CheckScene_Func() {
    std::string file = world().ActiveScenePath();
    try {
        // The path serves only to label the messages, so a failure to resolve it is ignored and
        // the unresolved path is kept.
        if (!file.empty()) file = SceneLoader::ResolveFile(file).string();
    } catch (const std::exception&) {}
    if (file.empty()) file = "scene";
    std::vector<SceneObject*> roots;
    for (SceneObject* r : world().RootObjects(true)) {
        // Only roots of the controller's own scene are checked; objects of other loaded scenes are
        // left out.
        if (r->SceneId() == gameObject()->SceneId()) roots.push_back(r);
    }
    SceneCheck check;
    std::vector<std::string> problems = check.Run(roots, file);
    auto require = [&](bool ok, const char* field) {
        if (!ok)
            problems.push_back(file + ": object '" + gameObject()->PathName() +
                               "', component 'GameSystem_Manager', field '" + field + "': missing");
    };
    require(soundSystemManager, "soundSystemManager");
    require(enemySpawnManager, "enemySpawnManager");
    require(playerManager, "playerManager");
    require(damagePrintSystemManager, "damagePrintSystemManager");
    require(stoneSystemManager, "stoneSystemManager");
    require(directionManager, "directionManager");
    require(coinCurveManager, "coinCurveManager");
    require(feverManager, "feverManager");
    require(playFlowManager, "playFlowManager");
    require(uiManager, "uiManager");
    require(shellGroup, "shellGroup");
    require(goldSprite != nullptr, "goldSprite");
    require(!isDontDestroy, "isDontDestroy (must be false: a restart rebuilds the controller)");
    // isfinite turns away NaN and both infinities, which a plain comparison could let through.
    require(std::isfinite(shotRemoveX_Min), "shotRemoveX_Min");
    require(std::isfinite(shotRemoveX_Max), "shotRemoveX_Max");
    // Compared only when both limits are finite, so a missing one isn't reported twice. Equal
    // limits fail too.
    if (std::isfinite(shotRemoveX_Min) && std::isfinite(shotRemoveX_Max) && !(shotRemoveX_Min < shotRemoveX_Max))
        problems.push_back(file + ": object '" + gameObject()->PathName() +
                           "', component 'GameSystem_Manager', field 'shotRemoveX_Max': must be greater than "
                           "shotRemoveX_Min");
    if (problems.empty()) return true;
    std::string all;
    for (const std::string& p : problems) {
        Log::Error(p);
        all += (all.empty() ? "" : "\n") + p;
    }
    SceneCheck::SetLoadFailure(all);
    return false;
}

// The order of this list is the order in which Init_Func, GameStart_Func and GameEnd_Func reach
// the managers. It is cleared first, so a second Init_Func doesn't enter a manager twice.
void GameSystem_Manager::SetInterfaceArr_Func() {
    iGameManagerArr.clear();
    auto add = [this](IGameManger* m) {
        if (m) iGameManagerArr.push_back(m);
    };
    add(soundSystemManager.Get());
    add(enemySpawnManager.Get());
    add(playerManager.Get());
    add(damagePrintSystemManager.Get());
    add(stoneSystemManager.Get());
    add(directionManager.Get());
    add(coinCurveManager.Get());
    add(feverManager.Get());
    add(playFlowManager.Get());
    add(uiManager.Get());
}

void GameSystem_Manager::GameStart_Func() {
    // Once per scene: a second press of a start control starts nothing twice.
    if (!isReady_ || gameState != GameState::Ready) return;
    UserSystem_Manager* user = UserSystem_Manager::Instance.Get();
    if (user) user->common.AddTryCount_Func();
    Tutorial_Script* tutorial = tutorialClass.Get();
    // Needs loaded user data: without it the tutorial is skipped and the game starts directly.
    if (tutorial && user && user->userData && !user->common.IsTutorialDone()) {
        // The first game waits, still, until the tutorial has been read.
        Pause_Func();
        tutorial->CallBtn_Func("Start");
    } else if (UserInterface_Manager* hud = UserInterface_Manager::Instance.Get()) {
        hud->SetImage_Func(ImageType::Level_TryCount);
    }
    // Set before the managers start, because their sequences may test for play at once:
    // FeverGauge_Cor would end immediately in any other state.
    SetState_Func(GameState::Play);
    TellState_Func();
    for (IGameManger* m : iGameManagerArr) m->GameStart_Func();
}

void GameSystem_Manager::Defeat_Func() {
    if (gameState == GameState::Defeat || gameState == GameState::Victory) return;
    // Set before anything else, so that a step below which leads back into Defeat_Func or
    // Victory_Func returns at the guard above.
    SetState_Func(GameState::Defeat);
    TellState_Func();
    if (SoundSystem_Manager* s = soundSystemManager.Get()) s->PlaySfx_Func(SoundType::Sfx_System_Gameover);
    if (Player_Manager* pm = Player_Manager::Instance.Get()) pm->Defeat_Func();
    GameEnd_Func();
    if (ResultSystem_Manager* result = ResultSystem_Manager::Instance.Get()) result->OnResult_Func();
    SendLog_Func(LogEventName::LogEvent_Defeat);
    if (auto* ads = ::AdsSystem_Manager::Instance.Get()) ads->OnAds_Func(::AdsSystem_Manager::AdType::Rewarded);
}

void GameSystem_Manager::Victory_Func() {
    // A game ends once: a victory after a defeat (or a second one) changes nothing.
    if (gameState == GameState::Defeat || gameState == GameState::Victory) return;
    SetState_Func(GameState::Victory);
    TellState_Func();
    if (Victory_Script* victory = victoryClass.Get()) victory->OnVictory_Func();
    SendLog_Func(LogEventName::LogEvent_Victory);
    GameEnd_Func();
}

// Ends the managers first and then sends the final figures. The caller must already have set the
// final state, since isVictory is read from it.
void GameSystem_Manager::GameEnd_Func() {
    for (IGameManger* m : iGameManagerArr) m->GameEnd_Func();
    GameEnded end;
    end.isVictory = gameState == GameState::Victory;
    // A manager that is absent leaves its figures at the defaults of GameEnded.
    if (EnemySpawn_Manager* esm = enemySpawnManager.Get()) {
        end.stage = esm->stageLevel;
        end.kills = esm->monsterKillCount;
        end.gold = esm->gainGoldTotal;
    }
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get()) {
        end.bestStage = user->common.GetBestStage_Func();
        end.tryCount = user->common.GetTryCount_Func();
    }
    if (Player_Manager* pm = playerManager.Get()) end.hitsTaken = pm->damagedCount;
    end.bossKills = BossSpawn_Manager::Instance ? BossSpawn_Manager::Instance->BossKillCount() : 0;
    context_->gameEnded.Send(end);
}

// Stops time but leaves gameState alone, so a paused game still counts as Play; isPaused_ alone
// tells the toggle which way to go.
void GameSystem_Manager::Pause_Func() {
    isPaused_ = true;
    Time::SetTimeScale(0);
}

void GameSystem_Manager::Resume_Func() {
    isPaused_ = false;
    // Returns to a scale of 1 whatever it was before the pause.
    Time::SetTimeScale(1);
}

void GameSystem_Manager::PauseToggle_Func() {
    if (isPaused_) {
        Resume_Func();
    } else {
        Pause_Func();
    }
}

// Resets nothing itself: the reloaded scene brings a new controller, whose Init_Func starts at
// Ready with time running, even after a restart from pause.
void GameSystem_Manager::Restart_Func() { world().LoadScene(0); }

void GameSystem_Manager::TellState_Func() { context_->stateChanged.Send({gameState}); }

BRINDLE_REGISTER(GameSystem_Manager)
