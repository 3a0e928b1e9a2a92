/*
 * Fires a boss volley from two of three fire points. Attack_Func picks the points and starts one
 * delayed shot sequence for each, plus the base attack sequence; a shot checks again for the
 * boss's death after its delay.
 */
#include "game/enemies/Boss_Laser_Script.h"

#include "platform/runtime/Random.h"

using namespace engine;

void Boss_Laser_Script::CheckSceneData_Func(SceneCheck& check) {
    BossEnemy_Script::CheckSceneData_Func(check);
    check.Allow("firePos");
    check.Require(firePosArr.size() == kFirePosNum, "firePosArr",
                  "needs " + std::to_string(kFirePosNum) + " fire points, has " + std::to_string(firePosArr.size()));
}

void Boss_Laser_Script::Attack_Func() {
    if (isDying) return;
    // The two points after r, wrapping: r itself stays silent.
    int r = Random::Default().Range(0, kFirePosNum);
    for (int i = 0; i < 2; ++i) {
        // Drawing r = 1 gives point 2, then wraps to point 0, which leaves point 1 silent.
        r = r + 1 > kFirePosNum - 1 ? 0 : r + 1;
        StartSequence(this, AttackShell_Cor(r));
    }
    StartSequence(this, Attack_Cor());
}

Sequence Boss_Laser_Script::AttackShell_Cor(int _firePosId) {
    co_await Wait::Seconds(shellSpawnDelayTime);
    if (isDying) co_return;
    if (_firePosId < 0 || _firePosId >= static_cast<int>(firePosArr.size())) co_return;
    FireShellAt_Func(firePosArr[static_cast<size_t>(_firePosId)].Get(), isCollideDisable);
}

GAME_SCENE_CHECKED(Boss_Laser_Script)
BRINDLE_REGISTER(Boss_Laser_Script)
