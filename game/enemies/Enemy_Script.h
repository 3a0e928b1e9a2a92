#pragma once
// The behaviour every enemy shares: spawn with its spawner's values, walk left
// in 0.25 s ticks, cross the party's line at x 200, take hits and pushes, die
// once per life and fade out for reuse.
//
// A dying enemy (after Die_Func, until it is spawned again) neither shoots nor
// crosses: its attack loop and line check end with the death.
#include <vector>

#include "game/shared/Character_Script.h"
#include "platform/tween/Tween.h"

class EnemySpawn_Script;

class Enemy_Script : public Character_Script {
    BRINDLE_COMPONENT(Enemy_Script, Character_Script)
public:
    // World x below which an enemy has crossed the party's line.
    static constexpr float kLimitX = 200;

    MonsterType monsterType = MonsterType::Normal;
    float moveSpeed = 0;
    int goldValue = 0;
    std::vector<engine::SpritePtr> moveSpriteArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("monsterType", monsterType);
        v.Field("healthPoint", healthPoint);
        v.Field("moveSpriteArr", moveSpriteArr);
        v.Method("Deactive_Func", &Enemy_Script::Deactive_Func);
    }

    float moveFrameTime() const { return m_moveFrameTime; }
    float HealthPoint() const { return healthPoint; }
    int MoveFrameID() const { return moveFrameID; }
    // After Die_Func until the next spawn.
    bool IsDying() const { return isDying; }

    virtual MonsterType GetMonsterType_Func() const = 0;

    void Init_Func() override;
    void Spawn_Func() override;
    using Character_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;
    // A kill tells the game a Kill (its gold with the party's bonus), a crossing
    // a LineCrossed; either way the enemy goes back to the spawner that spawned it.
    virtual void Die_Func(bool _isReached);
    void SetSpawner_Func(EnemySpawn_Script* _spawner);
    // Ends the death fade: the object goes inactive and waits for reuse.
    void Deactive_Func();

protected:
    void Attack_Func() override {}
    void SetNormalState_Func() override;
    void CollideChar_Func(Character_Script* _charClass) override;

    virtual engine::Sequence MoveState_Cor();
    virtual engine::Sequence ReachedLimit_Cor();
    virtual void SetStatus_Func();
    virtual void Hitted_Func();

    float healthPoint = 0;
    float m_moveFrameTime = 0.25f;
    int moveFrameID = 0;
    bool isDying = false;

private:
    engine::Tween dieTween_;
    engine::Ref<EnemySpawn_Script> spawner_;
};
