/*
 * Runs one dialogue at a time on a panel: finds a row of the dialogue table, shows it, and moves
 * from row to row as answers come in. The current row and the owner's two callbacks are the shared
 * state. OnDialogue_Func sets them and opens the panel, OnAwnser_Func chooses the following row or
 * ends the dialogue, and OnDeactivateUI_Func clears them and reports the end. Init_Func must have
 * run on layer 0 before other code can reach the system through Instance.
 */
#include "framework/dialogue/DialogueSystem_Manager.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/dialogue/UI_Dialogue_Script.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Dialogue {

// The header declares the destructor pure, yet derived destructors still call it, so it needs this
// body.
DialogueSystem_Manager::~DialogueSystem_Manager() = default;

void DialogueSystem_Manager::SetUiDialogueClass(UI_Dialogue_Script* _ui) { uiDialogueClass = _ui; }

bool DialogueSystem_Manager::IsActivate() const {
    UI_Dialogue_Script* ui = uiDialogueClass.Get();
    return ui && ui->IsActivate();
}

void DialogueSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    if (UI_Dialogue_Script* ui = uiDialogueClass.Get()) {
        ui->Init_Func(this);
    } else {
        engine::Log::Error("DialogueSystem_Manager on '" + gameObject()->name +
                           "': uiDialogueClass is not set; no dialogue can open");
    }
    // With true only the stored row and callbacks are reset; the panel is not told to close.
    Deactivate_Func(true);
}

IDB_Dialogue* DialogueSystem_Manager::GetDialogueDB_Func() {
    DataBase_Manager* db = DataBase_Manager::Instance();
    // The cast gives null when there is no dialogue asset or it is no dialogue table, so callers
    // test the result.
    return db ? dynamic_cast<IDB_Dialogue*>(db->GetDialogue_C()) : nullptr;
}

void DialogueSystem_Manager::OnDialogue_Func(const std::string& _dataKey, OnBtnSelectDel _onBtnSelectDel,
                                             DoneDel _doneDel) {
    IDB_Dialogue* table = GetDialogueDB_Func();
    IDialogueData* row = nullptr;
    if (!table) {
        engine::Log::Warning("DialogueSystem_Manager: no dialogue table to look up the line '" + _dataKey +
                             "'; nothing opens");
        return;
    }
    if (!table->TryGetData_Func(_dataKey, row) || !row) {
        engine::Log::Warning("DialogueSystem_Manager: the dialogue table has no line '" + _dataKey +
                             "'; nothing opens");
        return;
    }
    OnDialogue_Func(row, std::move(_onBtnSelectDel), std::move(_doneDel));
}

void DialogueSystem_Manager::OnDialogue_Func(IDialogueData* _data, OnBtnSelectDel _onBtnSelectDel, DoneDel _doneDel) {
    // A null row leaves a dialogue that is already running as it was.
    if (!_data) return;
    UI_Dialogue_Script* ui = uiDialogueClass.Get();
    if (!ui) {
        engine::Log::Warning("DialogueSystem_Manager: no panel to show the line '" + _data->GetKey() + "'");
        return;
    }
    // Row and callbacks are stored before the panel opens, so whatever runs during activation
    // already finds the new ones. Callbacks of an earlier dialogue are replaced without being
    // called.
    currentDialogueData = _data;
    onBtnSelectDel = std::move(_onBtnSelectDel);
    doneDel = std::move(_doneDel);
    ui->Activate_Func(_data);
}

// The row named by the chosen answer comes first, then the table's next row of the same group.
// With two answers, of which the second names row B, _id 1 leads to B, while _id -1 (continue) or
// 2 (out of range) takes the table's next row.
void DialogueSystem_Manager::OnAwnser_Func(int _id, const std::string& _callbackKey, bool _isSkip) {
    IDialogueData* current = currentDialogueData;
    if (!current) return;
    IDB_Dialogue* table = GetDialogueDB_Func();
    IDialogueData* next = nullptr;
    if (!DialogueExtension::IsEmpty_Func(*current)) {
        auto btns = current->GetBtnDataArr();
        if (_id >= 0 && _id < static_cast<int>(btns.size()) && btns[_id]) {
            std::string nextKey = btns[_id]->GetNextDialogueDataKey();
            if (!DialogueExtension::IsNullOrWhiteSpace_Func(nextKey) && table) {
                if (!table->TryGetData_Func(nextKey, next)) {
                    next = nullptr;
                    engine::Log::Warning("DialogueSystem_Manager: the answer " + std::to_string(_id) + " of line '" +
                                         current->GetKey() + "' leads to the line '" + nextKey +
                                         "', which the table does not have; the table's next line follows");
                }
            }
        }
    }
    if (!next && table) table->TryGetNextData_Func(current, next);

    // Stays empty when no row follows, which tells the callback that this is the last line. On a
    // skip the following key is still passed, although the dialogue then closes.
    std::optional<std::string> nextKey;
    if (next) nextKey = next->GetKey();
    if (onBtnSelectDel) {
        // The callback may start another dialogue: keep a copy while it runs.
        OnBtnSelectDel del = onBtnSelectDel;
        // False leaves the panel, the row and the callbacks just as the callback left them.
        if (!del(current->GetKey(), _id, _callbackKey, nextKey)) return;
    }
    if (currentDialogueData != current) return;  // the callback moved the dialogue on itself
    if (!next || _isSkip) {
        OnDialogueDone_Func();
        return;
    }
    // The callbacks are passed by value, so the call gets its own copies and can assign the
    // members again.
    OnDialogue_Func(next, onBtnSelectDel, doneDel);
}

void DialogueSystem_Manager::OnDialogueDone_Func() {
    if (UI_Dialogue_Script* ui = uiDialogueClass.Get()) {
        ui->Deactivate_Func(false, true);
    } else {
        // Without a panel there is nothing to close, so the dialogue is ended directly and its
        // owner still hears of it.
        OnDeactivateUI_Func();
    }
}

void DialogueSystem_Manager::OnDeactivateUI_Func() {
    IDialogueData* row = currentDialogueData;
    // Everything is taken out and cleared before the callback runs, because the callback may open
    // a new dialogue whose state must not be wiped afterwards. A second call finds no row and
    // reports nothing.
    DoneDel del = std::move(doneDel);
    currentDialogueData = nullptr;
    onBtnSelectDel = nullptr;
    doneDel = nullptr;
    if (del && row) del(row->GetKey(), row->GetGroupKey());
}

void DialogueSystem_Manager::Deactivate_Func(bool _isInit) {
    if (!_isInit) {
        if (UI_Dialogue_Script* ui = uiDialogueClass.Get()) ui->Deactivate_Func(false, true);
    }
    currentDialogueData = nullptr;
    onBtnSelectDel = nullptr;
    doneDel = nullptr;
}

}  // namespace Brindle::FrameWork::Dialogue
