#pragma once
// A boss with a blade spinning around it from its spawn on, and a minion loop:
// groups of three minions of a random ordinary kind entering at its spawnPos.
//
// The blade and the minion loop end with the boss's death, not with the end of
// its fade.
#include "game/enemies/BossEnemy_Script.h"
#include "game/shared/Shell_Script.h"

class Boss_WhirlWind_Script : public BossEnemy_Script {
    BRINDLE_COMPONENT(Boss_WhirlWind_Script, BossEnemy_Script)
public:
    static constexpr int kGroupNum = 3;       // minions per group
    static constexpr float kBladeTime = 999;  // the blade's lifetime, seconds

    // Degrees the blade turns per physics step.
    float whirlwindSpeed = kUnsetFloat;
    // The blade: a shot inside the template.
    engine::Ref<Shell_Script> shellClass;
    // Where minions enter, inside the template.
    engine::Ref<engine::Transform> spawnPos;
    // Shown where each minion enters; its template ends itself.
    engine::Ref<engine::SceneObject> spawnEffectObj;
    // Seconds before the first group and between two groups.
    float spawnInterval1 = kUnsetFloat;
    // Seconds between two minions of a group.
    float spawnInterval2 = kUnsetFloat;
    // Height between the entry points of two minions of a group, so that each
    // walks a lane of its own: the group's entries are spread about spawnPos,
    // moved as a whole to lie between the enemy spawn points' heights.
    float minionSpacing = kUnsetFloat;

    template <class V>
    void Reflect(V& v) {
        v.Field("whirlwindSpeed", whirlwindSpeed);
        v.Field("shellClass", shellClass);
        v.Field("spawnPos", spawnPos);
        v.Field("spawnEffectObj", spawnEffectObj);
        v.Field("spawnInterval1", spawnInterval1);
        v.Field("spawnInterval2", spawnInterval2);
        v.Field("minionSpacing", minionSpacing);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void Spawn_Func() override;
    void Die_Func(bool _isReached) override;

    // Where minion _index (0 to kGroupNum - 1) of a group enters.
    engine::Vector3 MinionEntry_Func(int _index) const;

private:
    engine::Sequence WhirlWind_Cor();
    engine::Sequence Spawn_Cor();
    bool IsSpawning_Func() const;
};
