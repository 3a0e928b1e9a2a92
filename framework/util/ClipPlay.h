#pragma once
// The clip start shared by the framework's and the game's Play_Func: plays a
// state of an animation forward from its start or, rewound, backward from its
// end at `speed`; immediately: stands at its end (rewound: its start) at speed 0.
#include <string>

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace Brindle {

void PlayClipState(engine::Animation& animation, engine::AnimationState& state, const std::string& clipName,
                   bool isRewind, bool isImmediatly, float speed);

}  // namespace Brindle
