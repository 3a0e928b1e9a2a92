/*
 * Launches, moves, spins and ends one reusable stone. Spawn_Func clears what the last roll left
 * behind and starts a new one; from then on sequences carry it: a velocity set once, a turn per
 * physics step and a check each frame for the left edge. Die_Func ends the roll, and the disabled
 * collider and faded picture it can leave are put right by the next Spawn_Func.
 */
#include "game/enemies/Stone_Script.h"

#include "game/enemies/StoneSystem_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/shared/GameContext.h"
#include "game/util/Brindle_Library.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void Stone_Script::CheckSceneData_Func(SceneCheck& check) {
    Character_Script::CheckSceneData_Func(check);
    check.Allow("damagedSprite");
    check.Allow("damagedFrameTime");
    check.Require(!stoneSpriteArr.empty(), "stoneSpriteArr", "needs at least one stone picture");
    check.Require(monsterType == MonsterType::Stone, "monsterType", "a stone must store kind Stone (3)");
}

void Stone_Script::Spawn_Func() {
    // A relaunch starts a fresh roll: the previous roll's sequences and fade end.
    StopAllSequences(this);
    // A fade left running would take the new picture to alpha 0 and then deactivate the stone in
    // the middle of its new roll.
    fadeTween_.Kill();
    gameObject()->SetActive(true);
    Enemy_Script::Spawn_Func();
    if (Collider2D* c = col2D.Get()) c->SetEnabled(true);
    Image* img = bodyImage.Get();
    if (img && !stoneSpriteArr.empty()) {
        img->SetSprite(
            stoneSpriteArr[static_cast<size_t>(Random::Default().Range(0, static_cast<int>(stoneSpriteArr.size())))]);
    }
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_StoneRolling);
    if (img) Brindle_Library::SetFade_Func(img, 1);
    // Started after SetActive(true), because the loop in Rotate_Cor ends at once on an inactive
    // object.
    StartSequence(this, Rotate_Cor());
}

Sequence Stone_Script::MoveState_Cor() {
    float speed = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->speedValue : 0;
    // Set once, after which physics carries the stone; without a stone manager the speed is 0 and
    // it stands still.
    if (Rigidbody2D* body = rigid.Get()) body->SetVelocity({-speed, 0});
    co_return;
}

Sequence Stone_Script::Rotate_Cor() {
    while (gameObject()->ActiveInHierarchy()) {
        Vector3 e = transform()->LocalEulerAngles();
        // Added per physics step, not per second: with rotateSpeed 6, sixty steps make a full
        // turn.
        transform()->SetLocalEulerAngles({e.x, e.y, e.z + rotateSpeed});
        co_await Wait::FixedStep();
    }
}

Sequence Stone_Script::ReachedLimit_Cor() {
    while (true) {
        if (transform()->Position().x < kLeaveX) {
            Die_Func(true);
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

void Stone_Script::CollideChar_Func(Character_Script* _charClass) {
    // Read at the moment of the touch, so a level-up during the roll already counts.
    float damage = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->damageValue_Calc : 0;
    _charClass->Damaged_Func(damage, 0, HitSource::Stone);
    // Once per roll: it rolls through the rest.
    if (Collider2D* c = col2D.Get()) c->SetEnabled(false);
}

void Stone_Script::Damaged_Func(float _damageValue, float _pushPower, HitSource) {
    Vector3 p = transform()->LocalPosition();
    // The push applies even when the damage is 0; only the printed number needs damage above 0.
    transform()->SetLocalPosition({p.x + _pushPower, p.y, p.z});
    if (!(_damageValue > 0)) return;
    GameContext::Current().print.Send(DamagePrintDef::Number(transform()->Position().XY(), _damageValue));
}

void Stone_Script::Die_Func(bool _isReached) {
    if (_isReached) {
        isDying = true;
        Deactive_Func();
        return;
    }
    // A second destroy during the fade is ignored, so the fade isn't restarted; leaving the play
    // area, handled above, cuts even a fade short.
    if (isDying || !gameObject()->ActiveSelf()) return;
    isDying = true;
    if (Collider2D* c = col2D.Get()) c->SetEnabled(false);
    Image* img = bodyImage.Get();
    if (!img) {
        Deactive_Func();
        return;
    }
    Ref<Stone_Script> self(this);
    fadeTween_ = Tweens::FadeTo(img, 0, 1).OnComplete([self] {
        if (Stone_Script* s = self.Get()) s->Deactive_Func();
    });
}

GAME_SCENE_CHECKED(Stone_Script)
BRINDLE_REGISTER(Stone_Script)
