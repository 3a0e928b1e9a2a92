/*
 * Turns a 2D point into a placement on the UI rectangle or the node, with the second argument
 * unused in both placers.
 */
#include "framework/effect/Effect_SetPos_Script.h"

#include "platform/core/SceneObject.h"

namespace Brindle::Effect {

Effect_SetPos_Script::~Effect_SetPos_Script() = default;

void Effect_SetPos_Rtrft_Script::SetPos_Func(engine::Vector2 _pos, engine::Vector2) {
    // An empty reference is filled once with the object's own rectangle and reused by later calls.
    if (!targetRtrf) targetRtrf = gameObject()->rectTransform();
    if (engine::RectTransform* r = targetRtrf.Get()) r->SetAnchoredPosition(_pos);
}

void Effect_SetPos_Trf_Script::SetPos_Func(engine::Vector2 _pos, engine::Vector2) {
    if (space == Space::World) {
        // Both branches write z as 0, so any depth set earlier is lost.
        transform()->SetPosition({_pos.x, _pos.y, 0});
    } else {
        transform()->SetLocalPosition({_pos.x, _pos.y, 0});
    }
}

BRINDLE_REGISTER(Effect_SetPos_Rtrft_Script)
BRINDLE_REGISTER(Effect_SetPos_Trf_Script)

}  // namespace Brindle::Effect
