/*
 * Runs a shot from firing to removal. Spawn_Func copies the ShotDef into the fields, sets the body
 * moving and starts Life_Cor, which sleeps until the shot expires or leaves the field. A contact
 * with the other side can end it sooner; both ways out go through Destroy_Func.
 */
#include "game/shared/Shell_Script.h"

#include <algorithm>
#include <limits>

#include "game/shared/Character_Script.h"
#include "game/shared/GameContext.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"

using namespace engine;

void Shell_Script::Spawn_Func(const ShotDef& _shot) {
    shellGroup = _shot.side;
    moveSpeed = _shot.speed;
    attackDamage = _shot.damage;
    pushPower = _shot.push;
    isCollideDisable = _shot.passesThrough;
    shellTime = _shot.lifetime;
    hitSource_ = _shot.source;
    Transform* parent = _shot.parent;
    if (!parent) parent = GameContext::Current().shellGroup.Get();
    if (parent) transform()->SetParent(parent, true);
    Move_Func();
    // Spawning again must stop the earlier Life_Cor, or its older end time would still destroy the
    // shot.
    if (lifeCor.IsSet()) StopSequence(lifeCor);
    lifeCor = StartSequence(this, Life_Cor());
}

void Shell_Script::Move_Func() {
    // Speed 0 leaves the body's velocity as it is rather than zeroing it.
    if (moveSpeed == 0) return;
    if (Rigidbody2D* body = rigid.Get()) {
        body->SetVelocity({shellGroup == CharGroupType::Enemy ? -moveSpeed : moveSpeed, 0});
    }
}

Sequence Shell_Script::Life_Cor() {
    const double end = Time::GameTimePrecise() + shellTime;
    // One wait until the lifetime ends or the shot leaves the field, whichever
    // comes first; a shot slowed or turned on the way waits again from where it is.
    while (!HasLeftField_Func()) {
        double left = end - Time::GameTimePrecise();
        double leave = SecondsToLeave_Func();
        // With 5 s left and 2 s to the bound it waits 2 s, then tests the position again. An
        // infinite leave time always lands in this branch, so no endless wait is requested.
        if (left <= leave) {
            co_await Wait::Seconds(static_cast<float>(std::max(left, 0.0)));
            break;
        }
        co_await Wait::Seconds(static_cast<float>(leave));
    }
    Destroy_Func();
}

bool Shell_Script::HasLeftField_Func() const {
    const GameContext& game = GameContext::Current();
    if (!game.hasShotBounds) return false;
    float x = transform()->Position().x;
    return x < game.shotRemoveX_Min || x > game.shotRemoveX_Max;
}

double Shell_Script::SecondsToLeave_Func() const {
    const GameContext& game = GameContext::Current();
    Rigidbody2D* body = rigid.Get();
    if (!game.hasShotBounds || !body) return std::numeric_limits<double>::infinity();
    float x = transform()->Position().x;
    float vx = body->Velocity().x;
    // At x 100 with a lower bound of -50 and a velocity of -50, this gives 3 s.
    if (vx < 0) return (x - game.shotRemoveX_Min) / -static_cast<double>(vx);
    if (vx > 0) return (game.shotRemoveX_Max - x) / static_cast<double>(vx);
    return std::numeric_limits<double>::infinity();
}

void Shell_Script::Destroy_Func() {
    if (Collider2D* c = collider.Get()) c->SetEnabled(false);
    world().Destroy(gameObject());
}

void Shell_Script::OnTriggerEnter2D(Collider2D* other) {
    // A shot already due for destruction must not hurt a second character.
    if (!other || gameObject()->DestroyPending()) return;
    SceneObject* o = other->gameObject();
    if (!o->CompareTag("Character")) return;
    auto* target = o->GetComponent<Character_Script>();
    if (!target || target->charGroupType == shellGroup) return;
    target->Damaged_Func(attackDamage, pushPower, hitSource_);
    if (!isCollideDisable) Destroy_Func();
}

GAME_SCENE_CHECKED(Shell_Script)
BRINDLE_REGISTER(Shell_Script)
