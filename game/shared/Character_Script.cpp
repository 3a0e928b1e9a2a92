/*
 * Runs what fighters share: setup, the timed attack loop, firing a shot, the hit frame and contact
 * with the other side. Init_Func prepares the values, then Spawn_Func marks the character alive
 * and starts the loop, which ends once charState is no longer alive. Derived classes decide what a
 * contact does and what the normal look is.
 */
#include "game/shared/Character_Script.h"

#include "game/shared/Shell_Script.h"
#include "game/util/Brindle_Library.h"
#include "platform/core/World.h"

using namespace engine;

void Character_Script::CheckSceneData_Func(SceneCheck& check) {
    if (!(attackInterval > 0)) {
        check.Allow("shellObj");
        check.Allow("firePos");
        check.Allow("shellSpeed");
    }
    if (shellObj)
        check.Require(shellObj->GetComponent<Shell_Script>() != nullptr, "shellObj",
                      "the template has no Shell_Script");
    // A character without a side is skipped because BodyLayer_Func answers Enemy for anything that
    // is not a hero.
    if (charGroupType != CharGroupType::None) PhysicsLayers::Require_Func(check, gameObject(), BodyLayer_Func());
}

void Character_Script::Init_Func() {
    rigid = gameObject()->GetComponent<Rigidbody2D>();
    m_attackDamage = attackDamage_Init;
    if (Image* img = bodyImage.Get()) img->SetNativeSize();
    charState = CharacterState::Init;
    // Keeps the starting interval, since attackInterval is read again at every wait and may change
    // during play.
    m_attackInterval_Init = attackInterval;
}

void Character_Script::Spawn_Func() {
    // Must come before the loop starts, because Attack_Cor tests for alive first and would end at
    // once.
    charState = CharacterState::alive;
    if (attackInterval > 0) StartSequence(this, Attack_Cor());
}

Sequence Character_Script::Attack_Cor() {
    while (charState == CharacterState::alive) {
        co_await Wait::Seconds(attackInterval);
        // The character may have died during the wait; without this second test it would still
        // fire once. Since the wait comes first, an interval of 2 gives the first shot after 2
        // seconds.
        if (charState != CharacterState::alive) co_return;
        Attack_Func();
    }
}

void Character_Script::Attack_Func() { FireShell_Func(MyShot_Func()); }

ShotDef Character_Script::MyShot_Func() const {
    ShotDef shot;
    shot.side = charGroupType;
    shot.speed = shellSpeed;
    shot.damage = m_attackDamage;
    return shot;
}

void Character_Script::FireShell_Func(const ShotDef& _shot, float _scale) {
    SceneObject* prototype = shellObj.Get();
    if (!prototype) return;
    Vector3 at = firePos ? firePos->Position() : transform()->Position();
    SceneObject* copy = world().Instantiate(*prototype, at);
    // Replaces the template's scale rather than multiplying it: a template at 2 stays at 2 for
    // _scale 1 but becomes 1.5 for _scale 1.5.
    if (_scale != 1) copy->transform()->SetLocalScale({_scale, _scale, _scale});
    if (auto* shell = copy->GetComponent<Shell_Script>()) shell->Spawn_Func(_shot);
}

Sequence Character_Script::DamagedFrame_Cor() {
    isMoveState = false;
    if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, damagedSprite);
    co_await Wait::Seconds(damagedFrameTime);
    // The image is fetched again because it may be gone after the wait. If another sprite was set
    // meanwhile, it is left alone.
    if (Image* img = bodyImage.Get(); img && img->GetSprite() == damagedSprite) SetNormalState_Func();
}

void Character_Script::OnTriggerEnter2D(Collider2D* other) {
    if (charState != CharacterState::alive || !other) return;
    SceneObject* o = other->gameObject();
    if (!o->CompareTag("Character")) return;
    auto* otherChar = o->GetComponent<Character_Script>();
    if (!otherChar || otherChar->charGroupType == charGroupType) return;
    CollideChar_Func(otherChar);
}
