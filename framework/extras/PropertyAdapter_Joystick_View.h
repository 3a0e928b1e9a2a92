#pragma once
// The joystick view's scene references: the object holding base and stick,
// the stick's rectangle and the base's rectangle.
#include <string>

#include "framework/util/PropertyAdapter.h"

namespace Brindle::FrameWork::Extras {

class PropertyAdapter_Joystick_View : public PropertyAdapter {
    BRINDLE_COMPONENT(PropertyAdapter_Joystick_View, PropertyAdapter)
public:
    engine::Ref<engine::SceneObject> stickGroupObj;
    engine::Ref<engine::RectTransform> stickRtrf;
    engine::Ref<engine::RectTransform> bgRtrf;

    std::string GetLibraryClassType() const override { return "UI_Joystick_View_Script"; }
    // Half the base's height; 0 without a base.
    float GetRadius() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("stickGroupObj", stickGroupObj);
        v.Field("stickRtrf", stickRtrf);
        v.Field("bgRtrf", bgRtrf);
    }
};

}  // namespace Brindle::FrameWork::Extras
