#pragma once
// The base of every fighter, hero or enemy: attack numbers and loop, the
// default shot, the hit frame and contact with characters of the other side.
#include "game/shared/GameEnums.h"
#include "game/shared/ShotDef.h"
#include "game/shared/PhysicsLayers.h"
#include "game/util/SceneCheck.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class Character_Script : public engine::Component {
    BRINDLE_COMPONENT(Character_Script, engine::Component)
public:
    float attackDamage_Init = kUnsetFloat;
    // World units per second given to this character's shots.
    float shellSpeed = kUnsetFloat;
    // Seconds between attacks; 0 or less: no attack loop. Read at every wait.
    float attackInterval = kUnsetFloat;
    CharGroupType charGroupType = CharGroupType::None;
    CharacterState charState = CharacterState::Init;
    engine::Ref<engine::SceneObject> shellObj;  // the shot template
    engine::Ref<engine::Transform> firePos;
    engine::Ref<engine::Image> bodyImage;
    float damagedFrameTime = kUnsetFloat;
    engine::SpritePtr damagedSprite;

    template <class V>
    void Reflect(V& v) {
        v.Field("attackDamage_Init", attackDamage_Init);
        v.Field("shellSpeed", shellSpeed);
        v.Field("attackInterval", attackInterval);
        v.Field("charGroupType", charGroupType);
        v.Field("shellObj", shellObj);
        v.Field("firePos", firePos);
        v.Field("bodyImage", bodyImage);
        v.Field("damagedFrameTime", damagedFrameTime);
        v.Field("damagedSprite", damagedSprite);
    }
    // A character that never attacks needs no shot; a hero or an enemy sits on its side's layer.
    void CheckSceneData_Func(SceneCheck& check);
    // The physics layer of this kind of character.
    virtual PhysicsLayer BodyLayer_Func() const {
        return charGroupType == CharGroupType::Hero ? PhysicsLayer::Hero : PhysicsLayer::Enemy;
    }

    float attackDamage() const { return m_attackDamage; }
    float attackInterval_Init() const { return m_attackInterval_Init; }
    bool IsMoveState() const { return isMoveState; }
    // Mana orbs are picked up by the characters that collect mana (the healer).
    virtual bool CollectsMana() const { return false; }

    virtual void Init_Func();
    virtual void Spawn_Func();
    // A hit: damage, a push along x, and what it came from (for the game's notices).
    virtual void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) = 0;
    void Damaged_Func(float _damageValue, float _pushPower) {
        Damaged_Func(_damageValue, _pushPower, HitSource::Enemy);
    }

    // Contact: a living character meeting a character of the other side.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual void Attack_Func();
    virtual void SetNormalState_Func() = 0;
    virtual void CollideChar_Func(Character_Script* _charClass) = 0;

    engine::Sequence Attack_Cor();
    engine::Sequence DamagedFrame_Cor();
    // This character's plain shot: its side, shot speed and attack.
    ShotDef MyShot_Func() const;
    // Copies the shot template at the fire point, scaled by _scale, and starts it.
    void FireShell_Func(const ShotDef& _shot, float _scale = 1);

    float m_attackDamage = 0;
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::Collider2D> col2D;
    bool isMoveState = false;

private:
    float m_attackInterval_Init = 0;
};
