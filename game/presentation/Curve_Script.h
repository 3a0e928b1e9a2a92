#pragma once
// A flying coin: the UI image that shows its picture.
#include "game/util/SceneCheck.h"
#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

class Curve_Script : public engine::Component {
    BRINDLE_COMPONENT(Curve_Script, engine::Component)
public:
    engine::Ref<engine::Image> curveImage;

    // Shows the picture at its native size.
    void Init_Func(engine::SpritePtr _sprite);

    template <class V>
    void Reflect(V& v) {
        v.Field("curveImage", curveImage);
    }
};
