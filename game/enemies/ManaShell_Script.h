#pragma once
// A mana orb left by a kill: pops up, drifts left, is picked up by the Healer
// (mana and a fever point) and goes past the field's left edge.
#include "game/shared/PhysicsLayers.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sequence/Sequence.h"

class ManaShell_Script : public engine::Component {
    BRINDLE_COMPONENT(ManaShell_Script, engine::Component)
public:
    // World x at or below which an orb has left the field.
    static constexpr float kLeftEdge = -150;

    float moveSpeed = kUnsetFloat;  // drift to the left, world units per second
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::CircleCollider2D> circleCol;

    template <class V>
    void Reflect(V& v) {
        v.Field("moveSpeed", moveSpeed);
        v.Field("rigid", rigid);
        v.Field("circleCol", circleCol);
    }
    void CheckSceneData_Func(SceneCheck& check) { PhysicsLayers::Require_Func(check, gameObject(), PhysicsLayer::Orb); }

    void Init_Func() {}
    void Spawn_Func();
    void Deactive_Func(bool _isImmediate);
    bool IsCollectable() const;
    int OrbDirectionID() const { return orbDirectionID; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Sequence Watch_Cor();
    void PickupStep_Func();

    int orbDirectionID = 0;
    bool isDeactivated_ = false;
};
