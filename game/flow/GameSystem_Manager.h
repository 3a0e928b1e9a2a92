#pragma once
// The game flow controller: after the framework start-up it checks the scene
// data, gathers the game managers in their fixed order, initializes them and
// then drives the state: start, defeat, victory, pause, resume and restart.
// A game ends once: the first of defeat or victory holds.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "game/shared/GameContext.h"
#include "game/shared/GameEnums.h"
#include "game/shared/IGameManger.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/flow/FeverSystem_Manager.h"
#include "game/enemies/StoneAlarm_Script.h"
#include "game/enemies/StoneSystem_Manager.h"
#include "game/flow/PlayFlowSystem_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/ResultSystem_Manager.h"
#include "game/presentation/Tutorial_Script.h"
#include "game/presentation/Victory_Script.h"
#include "game/presentation/CoinCurve_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/util/SceneCheck.h"
#include "platform/assets/Assets.h"

class GameSystem_Manager : public Brindle::FrameWork::GameSystem_Manager {
    BRINDLE_COMPONENT(GameSystem_Manager, Brindle::FrameWork::GameSystem_Manager)
public:
    inline static engine::Ref<GameSystem_Manager> Instance;

    engine::Ref<SoundSystem_Manager> soundSystemManager;
    engine::Ref<EnemySpawn_Manager> enemySpawnManager;
    engine::Ref<Player_Manager> playerManager;
    engine::Ref<DamagePrintSystem_Manager> damagePrintSystemManager;
    engine::Ref<StoneSystem_Manager> stoneSystemManager;
    engine::Ref<Direction_Manager> directionManager;
    engine::Ref<CoinCurve_Manager> coinCurveManager;
    engine::Ref<FeverSystem_Manager> feverManager;
    engine::Ref<PlayFlowSystem_Manager> playFlowManager;
    engine::Ref<UserInterface_Manager> uiManager;
    engine::Ref<ResultSystem_Manager> resultManager;
    engine::Ref<engine::Transform> shellGroup;
    GameState gameState = GameState::Ready;
    engine::Ref<Victory_Script> victoryClass;
    engine::Ref<Tutorial_Script> tutorialClass;
    engine::SpritePtr goldSprite;
    // The stone lanes; the stone manager takes them from here.
    std::vector<engine::Ref<StoneAlarm_Script>> alarmClassArr;
    // A shot whose centre passes left of Min or right of Max is removed: off
    // screen and out of reach of every character there.
    float shotRemoveX_Min = kUnsetFloat, shotRemoveX_Max = kUnsetFloat;

    template <class V>
    void Reflect(V& v) {
        v.Field("soundSystemManager", soundSystemManager);
        v.Field("enemySpawnManager", enemySpawnManager);
        v.Field("playerManager", playerManager);
        v.Field("damagePrintSystemManager", damagePrintSystemManager);
        v.Field("stoneSystemManager", stoneSystemManager);
        v.Field("directionManager", directionManager);
        v.Field("coinCurveManager", coinCurveManager);
        v.Field("feverManager", feverManager);
        v.Field("playFlowManager", playFlowManager);
        v.Field("uiManager", uiManager);
        v.Field("resultManager", resultManager);
        v.Field("shellGroup", shellGroup);
        v.Field("victoryClass", victoryClass);
        v.Field("tutorialClass", tutorialClass);
        v.Field("goldSprite", goldSprite);
        v.Field("alarmClassArr", alarmClassArr);
        v.Field("shotRemoveX_Min", shotRemoveX_Min);
        v.Field("shotRemoveX_Max", shotRemoveX_Max);
        v.Method("GameStart_Func", &GameSystem_Manager::GameStart_Func);
        v.Method("Pause_Func", &GameSystem_Manager::Pause_Func);
        v.Method("Resume_Func", &GameSystem_Manager::Resume_Func);
        v.Method("Restart_Func", &GameSystem_Manager::Restart_Func);
        v.Method("PauseToggle_Func", &GameSystem_Manager::PauseToggle_Func);
    }

    void GameStart_Func();
    void Defeat_Func();
    void Victory_Func();
    void Pause_Func();
    void Resume_Func();
    void Restart_Func();
    // Esc: pauses a running game, resumes a paused one.
    void PauseToggle_Func();
    bool IsPaused() const { return isPaused_; }
    // The game has ended in defeat or victory: from then on nothing hurts the party.
    bool IsGameOver() const { return gameState == GameState::Defeat || gameState == GameState::Victory; }
    // The scene data passed its check and every manager was initialized.
    bool IsReady() const { return isReady_; }
    const std::vector<IGameManger*>& GameManagers() const { return iGameManagerArr; }

    // The game of this scene as its rooms share it.
    GameContext& Context() { return *context_; }

protected:
    void Init_Func() override;
    void OnDestroy() override;

private:
    void InstallContext_Func();
    void SetState_Func(GameState _state);
    void PartyDown_Func(const PartyDown&);
    void BossKilled_Func(const BossKilled& _kill);
    void SetInterfaceArr_Func();
    void GameEnd_Func();
    bool CheckScene_Func();
    void TellState_Func();
    // The analytics events read the stage and the store levels from the play managers.
    void SetLogParamSource_Func();
    void SendLog_Func(std::string_view _eventName);

    std::unique_ptr<GameContext> context_ = std::make_unique<GameContext>();
    std::vector<IGameManger*> iGameManagerArr;
    bool isPaused_ = false;
    bool isReady_ = false;
};
