#pragma once
// The dialogue system: opens the panel on a line of the dialogue table, hands
// every answer to its owner's callback and tells the owner when the panel has
// closed. A start-up system acting on layer 0; a project derives its own.
#include <functional>
#include <optional>
#include <string>

#include "framework/dialogue/IDialogueData.h"
#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Dialogue {

class UI_Dialogue_Script;

class DialogueSystem_Manager : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(DialogueSystem_Manager, engine::Component)
public:
    // (current row key, answer id, callback key, next row key or none) -> false
    // stops the answer there: the owner has taken over.
    using OnBtnSelectDel =
        std::function<bool(const std::string&, int, const std::string&, const std::optional<std::string>&)>;
    // (row key, group key) once the panel has closed.
    using DoneDel = std::function<void(const std::string&, const std::string&)>;

    inline static engine::Ref<DialogueSystem_Manager> Instance;

    ~DialogueSystem_Manager() override = 0;

    bool IsActivate() const;
    const IDialogueData* GetCurrentDialogueData() const { return currentDialogueData; }
    UI_Dialogue_Script* GetUiDialogueClass() const { return uiDialogueClass.Get(); }
    void SetUiDialogueClass(UI_Dialogue_Script* _ui);

    void Init_Func(int _layer) override;
    virtual void Activate_Func() {}
    // An unknown key opens nothing (with a log line naming it).
    void OnDialogue_Func(const std::string& _dataKey, OnBtnSelectDel _onBtnSelectDel, DoneDel _doneDel);
    virtual void OnDialogue_Func(IDialogueData* _data, OnBtnSelectDel _onBtnSelectDel, DoneDel _doneDel);
    // _id is the answer index, -1 for the continue button.
    void OnAwnser_Func(int _id, const std::string& _callbackKey, bool _isSkip);
    virtual void OnDialogueDone_Func();
    virtual void OnDeactivateUI_Func();
    virtual void Deactivate_Func(bool _isInit);

    // The dialogue table; by default the data manager's.
    virtual IDB_Dialogue* GetDialogueDB_Func();

    template <class V>
    void Reflect(V& v) {
        v.Field("uiDialogueClass", uiDialogueClass);
    }

protected:
    engine::Ref<UI_Dialogue_Script> uiDialogueClass;

private:
    IDialogueData* currentDialogueData = nullptr;
    OnBtnSelectDel onBtnSelectDel;
    DoneDel doneDel;
};

}  // namespace Brindle::FrameWork::Dialogue

// The panel, complete for the reflection of the field above.
#include "framework/dialogue/UI_Dialogue_Script.h"
