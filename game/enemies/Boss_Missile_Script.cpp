/*
 * Launches a volley of curving missiles. Attack_Func fixes one target point, fires each shell from
 * firePos and passes its transform to the curve flight event together with the target, speed, bend
 * range and nose axis. The base attack sequence starts after the volley.
 */
#include "game/enemies/Boss_Missile_Script.h"

#include "game/shared/Shell_Script.h"
#include "game/shared/GameContext.h"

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
    GameContext& game = GameContext::Current();
    IParty* party = game.party.Get();
    // Without a party or a healer position, the target becomes a point 1000 units toward -x from
    // the boss.
    std::optional<Vector3> healer = party ? party->HealerPosition() : std::nullopt;
    // Aimed where the Healer is now, not where it goes afterwards.
    Vector3 target = healer ? *healer : transform()->Position() + Vector3{-1000, 0, 0};
    for (int i = 0; i < missileNum; ++i) {
        Shell_Script* missile = FireShellAt_Func(firePos.Get(), false);
        // A shot that yields no shell ends the volley, but Attack_Cor below still starts.
        if (!missile) break;
        CurveFlightDef flight;
        flight.object = missile->transform();
        flight.arrive = target.XY();
        flight.speed = kCurveSpeed;
        flight.curveOver = true;
        flight.angleMin = kCurveAngle_Min;
        flight.angleMax = kCurveAngle_Max;
        flight.faceAxis = NoseAxis_Func();
        game.curveFlight.Send(flight);
    }
    StartSequence(this, Attack_Cor());
}

GAME_SCENE_CHECKED(Boss_Missile_Script)
BRINDLE_REGISTER(Boss_Missile_Script)
