/*
 * Registers the event probe and builds the clip that the animation tests share.
 */
#include "AnimFixtures.h"

using namespace engine;

namespace animtest {

BRINDLE_REGISTER(EventProbe)

AnimationClipPtr MoveClip(float length, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>("Move", length, wrap);
    Keyframe a, b;
    a.time = 0;
    b.time = length;
    b.value = {100, 0, 0, 0};
    // The empty path aims the curve at the animated object itself.
    clip->AddCurve({"", ClipProperty::Position, AnimationCurve({a, b}, 1, CurveInterpolation::Linear)});
    clip->AddEvent({length, "CallAni_Func", std::string("End")});
    clip->AddEvent({0, "CallAni_Func", std::string("Start")});
    return clip;
}

}  // namespace animtest
