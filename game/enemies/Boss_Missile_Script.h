#pragma once
// A boss that fires missileNum missiles at once, each curving toward where the
// Healer stands at the moment of firing and flying on past it.
#include "game/enemies/BossEnemy_Script.h"

class Boss_Missile_Script : public BossEnemy_Script {
    BRINDLE_COMPONENT(Boss_Missile_Script, BossEnemy_Script)
public:
    // Curve flight of a missile: speed factor and bend angles, in degrees.
    static constexpr float kCurveSpeed = 0.5f;
    static constexpr float kCurveAngle_Min = 225;
    static constexpr float kCurveAngle_Max = 405;

    int missileNum = kUnsetInt;

    template <class V>
    void Reflect(V& v) {
        v.Field("missileNum", missileNum);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // The missile's nose in its own space: it faces the way its side's shots
    // fly (-x for enemies), and turns along its curve to keep facing ahead.
    engine::Vector2 NoseAxis_Func() const;

protected:
    void Attack_Func() override;
};
