#pragma once
// An answer button of the dialogue panel: picture by the answer's kind, its
// label, and the answer's callback key; a press goes to the panel.
#include <string>

#include "framework/dialogue/IDialogueData.h"
#include "framework/dialogue/PropertyAdapter_UI_Dialogue_Button.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Dialogue {

class UI_Dialogue_Script;

class UI_Dialogue_Button : public engine::Component {
    BRINDLE_COMPONENT(UI_Dialogue_Button, engine::Component)
public:
    static constexpr std::string_view NextStr = "Next...";

    ~UI_Dialogue_Button() override = 0;

    int GetID() const;
    const std::string& GetCallbackKey() const { return callbackKey; }
    PropertyAdapter_UI_Dialogue_Button* GetPropertyAdapter() const { return propertyAdapterClass.Get(); }
    void SetPropertyAdapter(PropertyAdapter_UI_Dialogue_Button* _adapter) { propertyAdapterClass = _adapter; }

    virtual void Init_Func(UI_Dialogue_Script* _uiDialogueClass);
    virtual void Activate_Func(const DialogueButtonData& _btnData);
    // A plain "Next..." button.
    virtual void Activate_Func();
    virtual void Deactivate_Func();
    void CallBtn_Func();

    template <class V>
    void Reflect(V& v) {
        v.Field("propertyAdapterClass", propertyAdapterClass);
        v.Method("CallBtn_Func", &UI_Dialogue_Button::CallBtn_Func);
    }

protected:
    engine::Ref<PropertyAdapter_UI_Dialogue_Button> propertyAdapterClass;
    engine::Ref<UI_Dialogue_Script> uiDialougeClass;
    std::string callbackKey;

    void SetLabel_Func(const std::string& _text);
};

}  // namespace Brindle::FrameWork::Dialogue
