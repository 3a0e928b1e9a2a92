#pragma once
// The framework helpers' animation part: clip play, animator tags and collider
// radii.
#include <memory>
#include <string>

namespace engine {
class Animation;
class AnimationClip;
class Animator;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Brindle {

class Brindle_Library_Anim {
public:
    // Nothing without a component. Activates its object, adds the clip under its
    // own name when missing, then: immediately parks it (speed 0) on its first
    // frame (rewind) or its last; otherwise rewind plays backwards from the end,
    // forward from the start.
    static void Play_Func(engine::Animation* animation, const std::shared_ptr<engine::AnimationClip>& clip,
                          bool isRewind = false, bool isImmediatly = false, float speed = 1);
    // The same with the component's default clip.
    static void Play_Func(engine::Animation* animation, bool isRewind = false, bool isImmediatly = false,
                          float speed = 1);
    static bool IsTag_Func(const engine::Animator* animator, const std::string& tagStr, int layer = 0);
    // Radius = (the larger, or the smaller, of the sprite's width and height) x 0.5 + exSpace.
    static void SetRadius_Func(engine::CircleCollider2D* circleCollider, const engine::SpriteRenderer* spriteRenderer,
                               float exSpace = 0, bool isLargest = true);
};

}  // namespace Brindle
