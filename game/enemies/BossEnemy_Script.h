#pragma once
// The base of the five bosses: its template's values, a hit-point bar, and a
// shooting attack with an attack pose. Spawning one stops the stage timer
// until it dies; killing it counts towards victory, a crossing loses the game.
//
// A dying boss (after Die_Func) starts no attack and fires no shot still due.
#include <vector>

#include "game/enemies/Enemy_Script.h"
#include "platform/tween/Tween.h"

class Shell_Script;

class BossEnemy_Script : public Enemy_Script {
    BRINDLE_COMPONENT(BossEnemy_Script, Enemy_Script)
public:
    std::vector<engine::SpritePtr> attackSpriteArr;
    float attackFrameTime = kUnsetFloat;
    // Seconds between the start of an attack and its shots.
    float shellSpawnDelayTime = kUnsetFloat;
    // Lifetime of the boss's shots, in seconds.
    float shellTime = kUnsetFloat;
    // True: the shots pass through and hit every hero they touch.
    bool isCollideDisable = false;
    engine::Ref<engine::Image> hpImage;
    // Seconds of walking left before the line at which the boss is announced:
    // a warning sound, a toast, and its body blinking red until it dies.
    float lineWarningSeconds = 12;

    template <class V>
    void Reflect(V& v) {
        // Bosses keep their template's speed and gold (the status step skips them).
        v.Field("moveSpeed", moveSpeed);
        v.Field("goldValue", goldValue);
        v.Field("attackSpriteArr", attackSpriteArr);
        v.Field("attackFrameTime", attackFrameTime);
        v.Field("shellSpawnDelayTime", shellSpawnDelayTime);
        v.Field("shellTime", shellTime);
        v.Field("isCollideDisable", isCollideDisable);
        v.Field("hpImage", hpImage);
        v.Field("lineWarningSeconds", lineWarningSeconds);
    }
    void CheckSceneData_Func(SceneCheck& check);

    float HealthPoint_Max() const { return healthPoint_Max; }

    MonsterType GetMonsterType_Func() const override { return MonsterType::Boss; }
    void Spawn_Func() override;
    using Enemy_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;
    void Die_Func(bool _isReached) override;

protected:
    void Attack_Func() override;
    void Hitted_Func() override;
    void CollideChar_Func(Character_Script* _charClass) override;

    // Waits shellSpawnDelayTime, then fires one shot from firePos.
    virtual engine::Sequence AttackShell_Cor();
    // The attack pose: stops, shows the attack frames, walks again.
    virtual engine::Sequence Attack_Cor();
    // Waits until the boss is lineWarningSeconds of walking from the line, then warns.
    engine::Sequence LineWarning_Cor();
    // One of the boss's shots from a point: group, shellSpeed, attack damage,
    // no push, isCollideDisable, the shared shot parent, shellTime.
    Shell_Script* FireShellAt_Func(engine::Transform* _firePos, bool _isCollideDisable);

    float healthPoint_Max = 0;

private:
    engine::Tween hpTween_;
};
