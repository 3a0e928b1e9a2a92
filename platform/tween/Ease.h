#pragma once
// Easing functions: progress 0..1 in, eased progress out. Every ease maps 0 to 0
// and 1 to 1; the elastic and back eases overshoot in between. Numbers are stable
// (scene files store an ease as its number).
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // the tween's default (OutQuad; Linear for punches)
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of t (clamped to 0..1). Unset counts as OutQuad.
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace engine
