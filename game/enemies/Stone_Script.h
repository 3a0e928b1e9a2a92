#pragma once
// A rolling stone: an enemy of the Stone kind without hit points. It rolls left
// at the stone manager's speed, spinning, hurts the first hero it touches once
// per roll, is pushed but never destroyed by shots, and goes once it has left
// the play area. The object belongs to its lane and is reused for every roll.
//
// Relaunching a stone restarts its roll: its movement, spin and leaving check
// run once, whatever it was doing before.
#include <vector>

#include "game/enemies/Enemy_Script.h"
#include "platform/tween/Tween.h"

class Stone_Script : public Enemy_Script {
    BRINDLE_COMPONENT(Stone_Script, Enemy_Script)
public:
    // World x below which a stone has left the play area.
    static constexpr float kLeaveX = -200;

    // One is picked at random for each roll.
    std::vector<engine::SpritePtr> stoneSpriteArr;
    // Degrees turned per physics step.
    float rotateSpeed = kUnsetFloat;

    template <class V>
    void Reflect(V& v) {
        v.Field("stoneSpriteArr", stoneSpriteArr);
        v.Field("rotateSpeed", rotateSpeed);
    }
    PhysicsLayer BodyLayer_Func() const override { return PhysicsLayer::Stone; }
    // A stone never attacks with shots and has no hit frame.
    void CheckSceneData_Func(SceneCheck& check);

    // Rolling: launched and not yet gone or fading.
    bool IsRolling() const { return gameObject()->ActiveSelf() && !isDying; }

    MonsterType GetMonsterType_Func() const override { return MonsterType::Stone; }
    void Spawn_Func() override;
    using Enemy_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;
    // Left the play area (true): gone at once. Destroyed (false): fades out
    // over 1 s, touching no one. No gold, no orb, no report.
    void Die_Func(bool _isReached) override;

protected:
    void CollideChar_Func(Character_Script* _charClass) override;
    engine::Sequence MoveState_Cor() override;
    engine::Sequence ReachedLimit_Cor() override;

private:
    engine::Sequence Rotate_Cor();

    engine::Tween fadeTween_;
};
