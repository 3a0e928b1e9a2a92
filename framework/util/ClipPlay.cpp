/*
 * Turns the two flags into a start time and a signed speed, and writes both to the state before
 * the animation plays it.
 */
#include "framework/util/ClipPlay.h"

#include "platform/anim/Animation.h"

namespace Brindle {

void PlayClipState(engine::Animation& animation, engine::AnimationState& state, const std::string& clipName,
                   bool isRewind, bool isImmediatly, float speed) {
    float time = 0;
    if (isImmediatly) {
        speed = 0;
        if (!isRewind) time = state.Length();
    } else if (isRewind) {
        time = state.Length();
        speed = -speed;
    }
    // For length 2 and speed 1.5, a rewind starts at time 2 with speed -1.5; an immediate forward
    // play stands at time 2 with speed 0.
    state.SetSpeed(speed);
    state.SetTime(time);
    animation.Play(clipName);
}

}  // namespace Brindle
