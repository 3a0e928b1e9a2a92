/*
 * Holds scene references as reflected fields and reports a class name as text, with no behaviour
 * of its own.
 */
#pragma once
// The focus layer's scene references.
#include <string>
#include <vector>

#include "framework/util/PropertyAdapter.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"

namespace Brindle::FrameWork::Extras {

class PropertyAdapter_UI_Focus_Script : public PropertyAdapter {
    BRINDLE_COMPONENT(PropertyAdapter_UI_Focus_Script, PropertyAdapter)
public:
    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::RectTransform> focusRtrf;
    engine::Ref<engine::Animation> focusAnim;
    std::vector<engine::Ref<engine::Image>> imgArr;

    std::string GetLibraryClassType() const override { return "UI_Focus_Manager"; }

    template <class V>
    void Reflect(V& v) {
        // The visitor sees each field under its string, so renaming a member leaves that key
        // intact, while editing the string changes it.
        v.Field("groupObj", groupObj);
        v.Field("focusRtrf", focusRtrf);
        v.Field("focusAnim", focusAnim);
        v.Field("imgArr", imgArr);
    }
};

}  // namespace Brindle::FrameWork::Extras
