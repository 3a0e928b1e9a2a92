/*
 * Runs an enemy's life from spawn to reuse. Spawn_Func resets the state left by the last life,
 * loads the spawner's values and starts two sequences, one for walking and one watching the
 * party's line. Damage and a crossing both end in Die_Func, where isDying lets a single death
 * through. That call reports the result, hands the enemy to its spawner and starts the fade, whose
 * end deactivates the object.
 */
#include "game/enemies/Enemy_Script.h"

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/shared/GameContext.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void Enemy_Script::Init_Func() {
    Character_Script::Init_Func();
    col2D = gameObject()->GetComponent<CircleCollider2D>();
    if (Collider2D* c = col2D.Get()) c->SetEnabled(true);
}

void Enemy_Script::Spawn_Func() {
    isDying = false;
    // A fade left from the previous life would otherwise go on dimming the image and deactivate
    // the enemy in its new life.
    dieTween_.Kill();
    Character_Script::Spawn_Func();
    if (Image* img = bodyImage.Get()) Brindle_Library::SetFade_Func(img, 1);
    // The type has to be set before SetStatus_Func, which looks up the spawner by it.
    monsterType = GetMonsterType_Func();
    if (Collider2D* c = col2D.Get()) c->SetEnabled(true);
    charGroupType = CharGroupType::Enemy;
    SetStatus_Func();
    StartSequence(this, MoveState_Cor());
    StartSequence(this, ReachedLimit_Cor());
}

void Enemy_Script::SetStatus_Func() {
    // Stone and boss types return before the lookup, so their values are not taken from a spawner
    // here.
    if (monsterType == MonsterType::Stone || monsterType == MonsterType::Boss) return;
    EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get();
    EnemySpawn_Script* spawner = esm ? esm->GetEnemySpawnClass_Func(monsterType) : nullptr;
    if (!spawner) return;
    healthPoint = spawner->hpValue_Calc;
    m_attackDamage = spawner->attackValue_Calc;
    moveSpeed = spawner->moveSpeed_Init;
    goldValue = spawner->goldValue_Init;
}

Sequence Enemy_Script::MoveState_Cor() {
    SetNormalState_Func();
    while (gameObject()->ActiveInHierarchy()) {
        Rigidbody2D* body = rigid.Get();
        if (isMoveState) {
            if (!moveSpriteArr.empty()) {
                // Steps to the next frame and wraps at the end: with three sprites the index runs
                // 0, 1, 2, 0. It advances before it is shown, so a fresh enemy starts on sprite 1.
                moveFrameID = moveFrameID + 1 >= static_cast<int>(moveSpriteArr.size()) ? 0 : moveFrameID + 1;
                if (Image* img = bodyImage.Get()) img->SetSprite(moveSpriteArr[static_cast<size_t>(moveFrameID)]);
            }
            // The velocity is written once per tick, so a change of moveSpeed or isMoveState
            // reaches the body at the next tick, not at once.
            if (body) body->SetVelocity({-moveSpeed, 0});
        } else if (body) {
            body->SetVelocity({0, 0});
        }
        co_await Wait::Seconds(m_moveFrameTime);
    }
}

Sequence Enemy_Script::ReachedLimit_Cor() {
    while (!isDying) {
        if (transform()->Position().x < kLimitX) {
            if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get())
                s->PlaySfx_Func(SoundType::Sfx_EnemyExplosion);
            Die_Func(true);
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

void Enemy_Script::SetNormalState_Func() {
    isMoveState = true;
    Image* img = bodyImage.Get();
    // The size and sprite are reset only when the damaged sprite is showing, so a walk frame in
    // progress is not disturbed.
    if (img && img->GetSprite() == damagedSprite && !moveSpriteArr.empty()) {
        Brindle_Library::SetNativeSize(img, moveSpriteArr[0]);
    }
}

void Enemy_Script::Damaged_Func(float _damageValue, float _pushPower, HitSource) {
    if (isDying) return;
    // The push comes before the damage test, so a hit with zero damage still moves the enemy.
    // Bosses are never pushed by it.
    if (monsterType != MonsterType::Boss) {
        Vector3 p = transform()->LocalPosition();
        transform()->SetLocalPosition({p.x + _pushPower, p.y, p.z});
    }
    if (!(_damageValue > 0)) return;
    healthPoint -= _damageValue;
    GameContext::Current().print.Send(DamagePrintDef::Number(transform()->Position().XY(), _damageValue));
    // Exactly zero health is death: 10 health minus 10 damage goes to Die_Func.
    if (healthPoint > 0) {
        Hitted_Func();
    } else {
        Die_Func(false);
    }
}

void Enemy_Script::Hitted_Func() { StartSequence(this, DamagedFrame_Cor()); }

void Enemy_Script::CollideChar_Func(Character_Script* _charClass) { _charClass->Damaged_Func(m_attackDamage, 0); }

void Enemy_Script::Die_Func(bool _isReached) {
    // One death per life: a second call (a crossing during the fade, a kill-all
    // on a dying enemy) changes nothing.
    if (isDying) return;
    isDying = true;
    // With the collider off, the fading body no longer takes part in collisions.
    if (Collider2D* c = col2D.Get()) c->SetEnabled(false);
    isMoveState = false;
    moveSpeed = 0;
    if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, damagedSprite);
    GameContext& game = GameContext::Current();
    const Vector3 at = transform()->Position();
    if (_isReached) {
        game.lineCrossed.Send({monsterType, attackDamage(), at.XY()});
    } else {
        IParty* party = game.party.Get();
        // Gold is the enemy's value times the party's bonus, or times 1 without a party: 20 gold
        // at a bonus of 1.5 pays 30.
        game.kill.Send({monsterType, (party ? party->GoldBonus() : 1.0f) * static_cast<float>(goldValue), at});
    }
    if (EnemySpawn_Script* spawner = spawner_.Get()) spawner->EnemyDie_Func(this);
    if (!_isReached) {
        if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_Enemydie);
    }
    if (Image* img = bodyImage.Get()) {
        // The callback holds a Ref, not a raw pointer, because the enemy may be destroyed during
        // the one-second fade.
        Ref<Enemy_Script> self(this);
        dieTween_ = Tweens::FadeTo(img, 0, 1).OnComplete([self] {
            if (Enemy_Script* e = self.Get()) e->Deactive_Func();
        });
    } else {
        // Without an image there is no fade to wait for, so the enemy becomes reusable at once.
        Deactive_Func();
    }
}

void Enemy_Script::SetSpawner_Func(EnemySpawn_Script* _spawner) { spawner_ = _spawner; }

void Enemy_Script::Deactive_Func() {
    // Both sequences must end here, or the next Spawn_Func would start a second walk and line
    // check beside the old ones.
    StopAllSequences(this);
    gameObject()->SetActive(false);
}
