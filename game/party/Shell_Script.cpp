/*
 * Moves a shot, hits characters of the other group and removes the shot on a hit or when its time
 * is up. Spawn_Func stores the values first, because Move_Func and Life_Cor read them from the
 * fields, and Destroy_Func is the common way out.
 */
#include "game/party/Shell_Script.h"

#include "game/flow/GameSystem_Manager.h"
#include "game/party/Character_Script.h"
#include "platform/core/World.h"

using namespace engine;

void Shell_Script::Spawn_Func(CharGroupType _shellGroup, float _moveSpeed, float _attackDamage, float _pushPower,
                              bool _isCollideDisable, Transform* _parentTrf, float _shellTime) {
    shellGroup = _shellGroup;
    moveSpeed = _moveSpeed;
    attackDamage = _attackDamage;
    pushPower = _pushPower;
    isCollideDisable = _isCollideDisable;
    shellTime = _shellTime;
    Transform* parent = _parentTrf;
    if (!parent && GameSystem_Manager::Instance) parent = GameSystem_Manager::Instance->shellGroup.Get();
    if (parent) transform()->SetParent(parent, true);
    Move_Func();
    // A shot spawned again drops its old timer, which would otherwise end the new flight early.
    if (lifeCor.IsSet()) StopSequence(lifeCor);
    lifeCor = StartSequence(this, Life_Cor());
}

void Shell_Script::Move_Func() {
    if (moveSpeed == 0) return;
    if (Rigidbody2D* body = rigid.Get()) {
        // Enemy shots fly towards negative x, others towards positive x: a speed of 5 becomes -5
        // for an enemy.
        body->SetVelocity({shellGroup == CharGroupType::Enemy ? -moveSpeed : moveSpeed, 0});
    }
}

Sequence Shell_Script::Life_Cor() {
    co_await Wait::Seconds(shellTime);
    Destroy_Func();
}

void Shell_Script::Destroy_Func() {
    if (Collider2D* c = collider.Get()) c->SetEnabled(false);
    world().Destroy(gameObject());
}

void Shell_Script::OnTriggerEnter2D(Collider2D* other) {
    // A shot waiting for destruction hits nobody else, even when it touches two characters at
    // once.
    if (!other || gameObject()->DestroyPending()) return;
    SceneObject* o = other->gameObject();
    if (!o->CompareTag("Character")) return;
    auto* target = o->GetComponent<Character_Script>();
    if (!target || target->charGroupType == shellGroup) return;
    // Set before the hit, because the two-argument Damaged_Func call carries no source.
    if (shellGroup == CharGroupType::Enemy) target->hitSource = hitSourceName;
    target->Damaged_Func(attackDamage, pushPower);
    if (!isCollideDisable) Destroy_Func();
}

GAME_SCENE_CHECKED(Shell_Script)
BRINDLE_REGISTER(Shell_Script)
