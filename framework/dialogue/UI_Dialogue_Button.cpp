/*
 * Fills an answer button from one answer's data and hands its presses to the panel. Init_Func
 * comes first, since text lookup and presses go through the panel reference it stores. The
 * picture, label and id are reached through the property adapter, and without one the picture and
 * label steps are skipped.
 */
#include "framework/dialogue/UI_Dialogue_Button.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/dialogue/UI_Dialogue_Script.h"
#include "platform/assets/Assets.h"

namespace Brindle::FrameWork::Dialogue {

UI_Dialogue_Button::~UI_Dialogue_Button() = default;

int UI_Dialogue_Button::GetID() const {
    auto* a = propertyAdapterClass.Get();
    // -1 is also the id the panel sends for its own continue and skip buttons.
    return a ? a->id : -1;
}

void UI_Dialogue_Button::Init_Func(UI_Dialogue_Script* _uiDialogueClass) {
    uiDialougeClass = _uiDialogueClass;
    if (auto* a = propertyAdapterClass.Get()) a->uiDialougeClass = _uiDialogueClass;
}

void UI_Dialogue_Button::SetLabel_Func(const std::string& _text) {
    auto* a = propertyAdapterClass.Get();
    if (a && a->tmp) a->tmp->SetText(_text);
}

void UI_Dialogue_Button::Activate_Func(const DialogueButtonData& _btnData) {
    auto* a = propertyAdapterClass.Get();
    if (a && a->img) {
        engine::Image* img = a->img.Get();
        img->SetAlpha(1);
        DataBase_Manager* db = DataBase_Manager::instance.Get();
        UI_C* ui = db ? db->GetUi_C() : nullptr;
        const std::string* path = ui ? ui->GetBtnSprite_Func(_btnData.GetBtnType()) : nullptr;
        // Without a sprite path the image keeps the sprite it had.
        if (path && !path->empty()) img->SetSprite(engine::Assets::LoadSprite(*path));
    }
    const std::string key = _btnData.GetLczKey();
    // A blank key is labelled "Next..."; with no panel to look a key up, the key itself is shown.
    if (DialogueExtension::IsNullOrWhiteSpace_Func(key)) {
        SetLabel_Func(std::string(NextStr));
    } else {
        UI_Dialogue_Script* ui = uiDialougeClass.Get();
        SetLabel_Func(ui ? ui->GetLcz_Func(key) : key);
    }
    callbackKey = _btnData.GetCallbackKey();
    gameObject()->SetActive(true);
}

// Sets no callback key, so after Deactivate_Func a press sends an empty one.
void UI_Dialogue_Button::Activate_Func() {
    auto* a = propertyAdapterClass.Get();
    if (a && a->img) a->img->SetAlpha(1);
    SetLabel_Func(std::string(NextStr));
    gameObject()->SetActive(true);
}

void UI_Dialogue_Button::Deactivate_Func() {
    callbackKey.clear();
    gameObject()->SetActive(false);
}

void UI_Dialogue_Button::CallBtn_Func() {
    if (UI_Dialogue_Script* ui = uiDialougeClass.Get()) ui->OnBtn_Func(GetID(), callbackKey, false);
}

}  // namespace Brindle::FrameWork::Dialogue
