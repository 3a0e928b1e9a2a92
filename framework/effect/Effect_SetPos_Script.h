#pragma once
// Places an effect: on a UI rectangle's anchored position or on a node.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Brindle::Effect {

class Effect_SetPos_Script : public engine::Component {
    BRINDLE_COMPONENT(Effect_SetPos_Script, engine::Component)
public:
    ~Effect_SetPos_Script() override = 0;
    // layerPos is handed on for placers that sort by it; these two do not.
    virtual void SetPos_Func(engine::Vector2 _pos, engine::Vector2 _layerPos) = 0;
};

// Sets the anchored position of a UI rectangle (its own when none is set).
class Effect_SetPos_Rtrft_Script : public Effect_SetPos_Script {
    BRINDLE_COMPONENT(Effect_SetPos_Rtrft_Script, Effect_SetPos_Script)
public:
    engine::Ref<engine::RectTransform> targetRtrf;

    void SetTrf_Func(engine::RectTransform* _rtrf) { targetRtrf = _rtrf; }
    void SetPos_Func(engine::Vector2 _pos, engine::Vector2 _layerPos) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetRtrf", targetRtrf);
    }
};

// Sets its own node's position, in world space or as its local position.
class Effect_SetPos_Trf_Script : public Effect_SetPos_Script {
    BRINDLE_COMPONENT(Effect_SetPos_Trf_Script, Effect_SetPos_Script)
public:
    enum class Space { World = 0, Self = 1 };

    Space space = Space::World;
    engine::Ref<engine::Transform> targetTrf;  // kept for the editor; placing uses its own node

    void SetTrf_Func(engine::Transform* _trf) { targetTrf = _trf; }
    void SetPos_Func(engine::Vector2 _pos, engine::Vector2 _layerPos) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("space", space);
        v.Field("targetTrf", targetTrf);
    }
};

}  // namespace Brindle::Effect
