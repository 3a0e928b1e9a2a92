#pragma once
// An answer button's scene references.
#include <string>

#include "framework/util/PropertyAdapter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brindle::FrameWork::Dialogue {

class UI_Dialogue_Script;

class PropertyAdapter_UI_Dialogue_Button : public PropertyAdapter {
    BRINDLE_COMPONENT(PropertyAdapter_UI_Dialogue_Button, PropertyAdapter)
public:
    int id = 0;  // the answer index
    engine::Ref<UI_Dialogue_Script> uiDialougeClass;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> tmp;

    std::string GetLibraryClassType() const override { return "UI_Dialogue_Button"; }

    template <class V>
    void Reflect(V& v) {
        v.Field("id", id);
        v.Field("uiDialougeClass", uiDialougeClass);
        v.Field("img", img);
        v.Field("tmp", tmp);
    }
};

}  // namespace Brindle::FrameWork::Dialogue

// The referenced class, complete for the reflection of the fields above.
#include "framework/dialogue/UI_Dialogue_Script.h"
