#pragma once
// A wipe on the image of its object: effectFactor 0 shows nothing, 1 shows the
// whole image; in between the part shown grows along the image's rect in the
// wipe direction (turned with the rect's rotation), with a soft edge.
#include "platform/core/SceneObject.h"

namespace engine {

class TransitionEffect : public Component {
    BRINDLE_COMPONENT(TransitionEffect, Component)
public:
    float softness = 0.05f;  // width of the soft edge, as a fraction of the wipe length
    bool reverse = false;    // wipe from the far side

    float EffectFactor() const { return effectFactor_; }
    // Clamped to 0..1.
    void SetEffectFactor(float f);
    // Opacity of the wipe at a place along the wipe (0 start .. 1 end).
    float Coverage(float along) const;

    template <class V>
    void Reflect(V& v) {
        v.Field("effectFactor", effectFactor_);
        v.Field("softness", softness);
        v.Field("reverse", reverse);
        v.Method("SetEffectFactor", &TransitionEffect::SetEffectFactor);
    }

private:
    float effectFactor_ = 1;
};

}  // namespace engine
