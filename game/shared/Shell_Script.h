#pragma once
// A shot: belongs to one side, damages and pushes characters of the other side
// it touches, and goes at its first hit unless it passes through, when its
// lifetime ends, or once it has flown past the field.
#include "game/shared/GameEnums.h"
#include "game/shared/ShotDef.h"
#include "game/shared/PhysicsLayers.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sequence/Sequence.h"

class Shell_Script : public engine::Component {
    BRINDLE_COMPONENT(Shell_Script, engine::Component)
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::Collider2D> collider;

    template <class V>
    void Reflect(V& v) {
        v.Field("rigid", rigid);
        v.Field("collider", collider);
    }
    void CheckSceneData_Func(SceneCheck& check) {
        PhysicsLayers::Require_Func(check, gameObject(), PhysicsLayer::Shot);
    }

    virtual void Spawn_Func(const ShotDef& _shot);
    void Destroy_Func();

    CharGroupType ShellGroup() const { return shellGroup; }
    float AttackDamage() const { return attackDamage; }
    float MoveSpeed() const { return moveSpeed; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual void Move_Func();
    engine::Sequence Life_Cor();
    // Past the game's shot bounds (never, without a game controller).
    bool HasLeftField_Func() const;
    // Game seconds until the shot at its present velocity passes a bound; infinity if never.
    double SecondsToLeave_Func() const;

    float attackDamage = 0;
    float moveSpeed = 0;
    float pushPower = 0;
    CharGroupType shellGroup = CharGroupType::None;
    bool isCollideDisable = false;
    float shellTime = 0;
    engine::SequenceHandle lifeCor;

private:
    HitSource hitSource_ = HitSource::Shot;
};
