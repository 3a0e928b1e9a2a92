#include "game/enemies/Boss_Missile_Script.h"

#include "game/party/Healer_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Shell_Script.h"
#include "game/presentation/CoinCurve_Manager.h"

using namespace engine;

void Boss_Missile_Script::CheckSceneData_Func(SceneCheck& check) {
    BossEnemy_Script::CheckSceneData_Func(check);
    check.Require(missileNum == kUnsetInt || missileNum >= 1, "missileNum", "must be at least 1");
}

engine::Vector2 Boss_Missile_Script::NoseAxis_Func() const {
    return charGroupType == CharGroupType::Enemy ? engine::Vector2{-1, 0} : engine::Vector2{1, 0};
}

void Boss_Missile_Script::Attack_Func() {
    if (isDying) return;
    Player_Manager* pm = Player_Manager::Instance.Get();
    Healer_Script* healer = pm ? pm->healerClass.Get() : nullptr;
    // Aimed where the Healer is now, not where it goes afterwards.
    Vector3 target = healer ? healer->transform()->Position() : transform()->Position() + Vector3{-1000, 0, 0};
    for (int i = 0; i < missileNum; ++i) {
        Shell_Script* missile = FireShellAt_Func(firePos.Get(), false);
        if (!missile) break;
        if (CoinCurve_Manager* curve = CoinCurve_Manager::Instance.Get()) {
            curve->OnCurve_Func(missile->transform(), {target.x, target.y}, kCurveSpeed, true, kCurveAngle_Min,
                                kCurveAngle_Max, NoseAxis_Func());
        }
    }
    StartSequence(this, Attack_Cor());
}

GAME_SCENE_CHECKED(Boss_Missile_Script)
BRINDLE_REGISTER(Boss_Missile_Script)
