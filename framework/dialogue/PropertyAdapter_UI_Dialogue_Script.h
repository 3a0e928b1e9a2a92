/*
 * Collects the panel's references to scene objects, texts, buttons and animation clips and offers
 * them to a visitor through Reflect. It holds data only and does not drive the panel itself.
 */
#pragma once
// The dialogue panel's scene references.
#include <string>
#include <vector>

#include "framework/util/PropertyAdapter.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Text.h"

namespace Brindle::FrameWork::Dialogue {

// A forward declaration is enough to name the type in btnClassArr; the include at the end supplies
// the full definition.
class UI_Dialogue_Button;

class PropertyAdapter_UI_Dialogue_Script : public PropertyAdapter {
    BRINDLE_COMPONENT(PropertyAdapter_UI_Dialogue_Script, PropertyAdapter)
public:
    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Text> nameTmp;
    engine::Ref<engine::Text> descTmp;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::RectTransform> btnGroupRtrf;
    std::vector<engine::Ref<UI_Dialogue_Button>> btnClassArr;
    engine::Ref<engine::SceneObject> mainBtnObj;
    engine::Ref<engine::SceneObject> dimObj;
    engine::AnimationClipPtr startAniClip;
    engine::AnimationClipPtr newSpeakerAniClip;
    engine::AnimationClipPtr repeatAniClip;
    engine::AnimationClipPtr doneAniClip;

    // The text is a literal, so renaming the class it matches does not change it.
    std::string GetLibraryClassType() const override { return "UI_Dialogue_Script"; }

    template <class V>
    void Reflect(V& v) {
        // A visitor sees these strings, not the member names. Renaming a member alone changes
        // nothing for it, while changing a string affects any visitor that looks fields up by
        // name.
        v.Field("groupObj", groupObj);
        v.Field("nameTmp", nameTmp);
        v.Field("descTmp", descTmp);
        v.Field("anim", anim);
        v.Field("btnGroupRtrf", btnGroupRtrf);
        v.Field("btnClassArr", btnClassArr);
        v.Field("mainBtnObj", mainBtnObj);
        v.Field("dimObj", dimObj);
        v.Field("startAniClip", startAniClip);
        v.Field("newSpeakerAniClip", newSpeakerAniClip);
        v.Field("repeatAniClip", repeatAniClip);
        v.Field("doneAniClip", doneAniClip);
    }
};

}  // namespace Brindle::FrameWork::Dialogue

// The referenced classes, complete for the reflection of the fields above.
#include "framework/dialogue/UI_Dialogue_Button.h"
