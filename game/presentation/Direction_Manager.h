#pragma once
// The stage directions: the title presentation, the level-up banner, the
// fever banner and the boss-kill banner, all played through the floating-text
// printer. The title presentation starts when the manager initializes.
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/presentation/DirectionData.h"
#include "game/presentation/Direction_BossKill_Script.h"
#include "game/presentation/Direction_FeverTime_Script.h"
#include "game/presentation/Direction_GameStart_Script.h"
#include "game/presentation/Direction_LevelUp_Script.h"
#include "platform/core/SceneObject.h"

class Direction_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(Direction_Manager, engine::Component)
public:
    using DirectionData = ::DirectionData;

    inline static engine::Ref<Direction_Manager> Instance;

    engine::Ref<Direction_GameStart_Script> startClass;
    engine::Ref<Direction_LevelUp_Script> levelupClass;
    engine::Ref<Direction_FeverTime_Script> feverClass;
    // Optional: without it a boss kill goes straight to its break.
    engine::Ref<Direction_BossKill_Script> bossKillClass;

    void Init_Func() override;
    void CheckSceneData_Func(SceneCheck& check);
    void GameStart_Func() override {}
    void GameEnd_Func() override {}
    // A boss came: the level banner tells it.
    void BossSpawned_Func(const BossSpawned&);

    template <class V>
    void Reflect(V& v) {
        v.Field("startClass", startClass);
        v.Field("levelupClass", levelupClass);
        v.Field("feverClass", feverClass);
        v.Field("bossKillClass", bossKillClass);
    }
};
