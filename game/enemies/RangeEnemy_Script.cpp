/*
 * Adds a standing attack pose to the character's shot, and a sound to hits it survives. The pose
 * runs as its own sequence beside the walking loop and halts it through isMoveState.
 */
#include "game/enemies/RangeEnemy_Script.h"

#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"

using namespace engine;

void RangeEnemy_Script::Attack_Func() {
    if (isDying) return;
    Character_Script::Attack_Func();
    StartSequence(this, AttackPose_Cor());
}

Sequence RangeEnemy_Script::AttackPose_Cor() {
    isMoveState = false;
    if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, attackSprite);
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_EnemyRange);
    co_await Wait::Seconds(attackFrameTime);
    // An enemy killed during the pose must not start walking again.
    if (!isDying) SetNormalState_Func();
}

void RangeEnemy_Script::Hitted_Func() {
    Enemy_Script::Hitted_Func();
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_EnemyHitted_Func();
}

GAME_SCENE_CHECKED(RangeEnemy_Script)
BRINDLE_REGISTER(RangeEnemy_Script)
