/*
 * Runs a boss from spawn to death: its hit-point bar, the warning near the line, its attacks and
 * the report of its kill. Spawn_Func resets the bar and starts the warning sequence; each attack
 * starts two more, one for the pose and one for the shot. These sequences run across frames, so
 * they test isDying after their waits to stop once Die_Func has begun. Most steps extend
 * Enemy_Script, and the order around the base calls matters. Managers and images are looked up at
 * each use and skipped when absent.
 */
#include "game/enemies/BossEnemy_Script.h"

#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/services/UI_Toast_Manager.h"
#include "game/shared/GameContext.h"
#include "game/shared/Shell_Script.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void BossEnemy_Script::CheckSceneData_Func(SceneCheck& check) {
    Character_Script::CheckSceneData_Func(check);
    check.Require(!attackSpriteArr.empty(), "attackSpriteArr", "needs at least one attack frame");
    // Written as a negated comparison, which a NaN passes, whereas the moveSpeed test below
    // rejects NaN. Rewriting one form into the other changes which values are accepted.
    check.Require(!(healthPoint <= 0), "healthPoint", "must be above 0");
    check.Require(!(attackInterval <= 0), "attackInterval", "must be above 0: every boss attacks");
    check.Require(moveSpeed > 0, "moveSpeed", "must be above 0");
    check.Require(goldValue >= 0, "goldValue", "must not be negative");
    check.Require(lineWarningSeconds >= 0, "lineWarningSeconds", "must not be negative");
    if (Image* bar = hpImage.Get()) {
        bool filled = bar->type == Image::Type::Filled || dynamic_cast<SlicedFilledImage*>(bar) != nullptr;
        check.Require(filled, "hpImage", "must be a filled image (imageType 3) or a SlicedFilledImage");
    }
}

void BossEnemy_Script::Spawn_Func() {
    Enemy_Script::Spawn_Func();
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) esm->isBossArrive = true;
    // The full value is taken after the base spawn, so it includes whatever that call did to
    // healthPoint. Damaged_Func divides by it.
    healthPoint_Max = healthPoint;
    // A tween still running would pull the bar away from full again.
    hpTween_.Kill();
    if (Image* bar = hpImage.Get()) bar->SetFillAmount(1);
    StartSequence(this, LineWarning_Cor());
}

Sequence BossEnemy_Script::LineWarning_Cor() {
    while (transform()->Position().x > kLimitX + moveSpeed * lineWarningSeconds) co_await Wait::NextFrame();
    // The wait above looks only at the position, so a death or a lost game in the meantime is
    // caught here, before anything is announced.
    if (isDying || GameContext::Current().IsGameOver()) co_return;
    GameContext::Current().bossWarning.Send({transform()->Position().x});
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_StoneWarnning);
    if (auto* toasts = UI_Toast_Manager::Instance.Get())
        toasts->Activate_WithLcz_Func("Toast_BossNearLine", nullptr, false);
    constexpr Color kWarned(1, 0.45f, 0.45f, 1);
    // Switches the tint every 0.3 seconds, red first. The loop ends only through isDying, and the
    // white set after it keeps a boss that died on a red step from staying red.
    for (bool red = true; !isDying; red = !red) {
        if (Image* body = bodyImage.Get()) body->SetColor(red ? kWarned : Color(1, 1, 1, 1));
        co_await Wait::Seconds(0.3f);
    }
    if (Image* body = bodyImage.Get()) body->SetColor({1, 1, 1, 1});
}

void BossEnemy_Script::Damaged_Func(float _damageValue, float _pushPower, HitSource _source) {
    Enemy_Script::Damaged_Func(_damageValue, _pushPower, _source);
    // Every hit, also one of 0 damage and the killing one.
    if (Image* bar = hpImage.Get()) {
        // Read after the base call, so it reflects this hit: 30 of 120 points left moves the bar
        // to 0.25. A maximum of 0 counts as empty and avoids the division, and overkill is clamped
        // to 0 below.
        float ratio = healthPoint_Max > 0 ? healthPoint / healthPoint_Max : 0;
        // Only one tween may drive the bar; the new one starts from wherever the last hit's tween
        // had brought it.
        hpTween_.Kill();
        hpTween_ = Tweens::FillTo(bar, ratio < 0 ? 0 : ratio, 0.1f);
    }
}

void BossEnemy_Script::Hitted_Func() {
    // The base reaction runs only when a damaged sprite is set, but the hit sound plays either
    // way.
    if (damagedSprite) Enemy_Script::Hitted_Func();
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_EnemyHitted_Func();
}

void BossEnemy_Script::CollideChar_Func(Character_Script* _charClass) {
    _charClass->Damaged_Func(m_attackDamage, 0, HitSource::Boss);
}

void BossEnemy_Script::Die_Func(bool _isReached) {
    // A second call during the dying phase would otherwise report the same kill to the spawner
    // twice.
    if (isDying) return;
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) esm->isBossArrive = false;
    // The kill is counted and paid before the boss spawner hears of it, so a
    // fifth kill's victory reports the game with this kill in it.
    Enemy_Script::Die_Func(_isReached);
    // Only a real kill is reported; a boss that reached the line does not count towards victory.
    if (!_isReached) {
        if (BossSpawn_Manager* spawner = BossSpawn_Manager::Instance.Get()) spawner->BossKilled_Func();
    }
}

void BossEnemy_Script::Attack_Func() {
    if (isDying) return;
    // The shot and the pose run side by side on their own timings, so changing attackFrameTime
    // does not shift the moment of the shot.
    StartSequence(this, AttackShell_Cor());
    StartSequence(this, Attack_Cor());
}

Sequence BossEnemy_Script::AttackShell_Cor() {
    co_await Wait::Seconds(shellSpawnDelayTime);
    // The boss may have died during the delay; the shot is then dropped.
    if (isDying) co_return;
    FireShellAt_Func(firePos.Get(), isCollideDisable);
}

Sequence BossEnemy_Script::Attack_Cor() {
    isMoveState = false;
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_EnemyRange);
    for (const SpritePtr& frame : attackSpriteArr) {
        // Leaves without SetNormalState_Func, so that a finished pose does not put a dying boss
        // back into its normal state.
        if (isDying) co_return;
        if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, frame);
        co_await Wait::Seconds(attackFrameTime);
    }
    if (!isDying) SetNormalState_Func();
}

Shell_Script* BossEnemy_Script::FireShellAt_Func(Transform* _firePos, bool _isCollideDisable) {
    SceneObject* prototype = shellObj.Get();
    if (!prototype) return nullptr;
    // Without a fire point the shot starts at the boss's own position.
    Vector3 at = _firePos ? _firePos->Position() : transform()->Position();
    SceneObject* copy = world().Instantiate(*prototype, at);
    auto* shell = copy->GetComponent<Shell_Script>();
    if (!shell) return nullptr;
    // MyShot_Func supplies the common shot values; the boss's own are set over them and have to be
    // in place before Spawn_Func receives the shot.
    ShotDef shot = MyShot_Func();
    shot.passesThrough = _isCollideDisable;
    shot.lifetime = shellTime;
    shot.source = HitSource::Boss;
    shell->Spawn_Func(shot);
    return shell;
}

GAME_SCENE_CHECKED(BossEnemy_Script)
BRINDLE_REGISTER(BossEnemy_Script)
