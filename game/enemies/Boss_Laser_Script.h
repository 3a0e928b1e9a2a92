#pragma once
// A boss with three fire points: each attack fires from two of them at once;
// the third, chosen at random, stays silent.
#include <vector>

#include "game/enemies/BossEnemy_Script.h"

class Boss_Laser_Script : public BossEnemy_Script {
    BRINDLE_COMPONENT(Boss_Laser_Script, BossEnemy_Script)
public:
    static constexpr int kFirePosNum = 3;

    std::vector<engine::Ref<engine::Transform>> firePosArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("firePosArr", firePosArr);
    }
    void CheckSceneData_Func(SceneCheck& check);

protected:
    using BossEnemy_Script::AttackShell_Cor;

    void Attack_Func() override;
    virtual engine::Sequence AttackShell_Cor(int _firePosId);
};
