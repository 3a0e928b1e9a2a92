// The animation and collider part of the framework helper class.
#include "framework/util/Brindle_Library_Anim.h"
#include "framework/util/ClipPlay.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/SpriteRenderer.h"

namespace Brindle {

void Brindle_Library_Anim::Play_Func(engine::Animation* animation, const std::shared_ptr<engine::AnimationClip>& clip,
                                     bool isRewind, bool isImmediatly, float speed) {
    if (!animation || !clip) return;
    if (!animation->gameObject()->ActiveSelf()) animation->gameObject()->SetActive(true);
    const std::string& name = clip->Name();
    if (!animation->State(name)) animation->AddClip(clip, name);
    engine::AnimationState* state = animation->State(name);
    if (!state) return;
    PlayClipState(*animation, *state, name, isRewind, isImmediatly, speed);
}

void Brindle_Library_Anim::Play_Func(engine::Animation* animation, bool isRewind, bool isImmediatly, float speed) {
    if (!animation) return;
    Play_Func(animation, animation->clip, isRewind, isImmediatly, speed);
}

bool Brindle_Library_Anim::IsTag_Func(const engine::Animator* animator, const std::string& tagStr, int layer) {
    return animator && animator->CurrentStateHasTag(tagStr, layer);
}

void Brindle_Library_Anim::SetRadius_Func(engine::CircleCollider2D* circleCollider,
                                          const engine::SpriteRenderer* spriteRenderer, float exSpace, bool isLargest) {
    if (!circleCollider || !spriteRenderer || !spriteRenderer->GetSprite()) return;
    const engine::Vector2 size = spriteRenderer->GetSprite()->NativeSize();
    const float side = isLargest ? std::max(size.x, size.y) : std::min(size.x, size.y);
    circleCollider->radius = side * 0.5f + exSpace;
}

}  // namespace Brindle
