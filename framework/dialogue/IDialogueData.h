#pragma once
// One dialogue line as the dialogue system reads it, its answers, and the table
// that holds the lines.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/UI_C.h"

namespace Brindle::FrameWork::Dialogue {

// One answer of a line.
class DialogueButtonData {
public:
    virtual ~DialogueButtonData() = default;
    // Localization key of the label; blank for a plain continue button.
    virtual std::string GetLczKey() const = 0;
    virtual UI_C::BtnType GetBtnType() const = 0;
    // Row key to continue with; blank for the table's next row.
    virtual std::string GetNextDialogueDataKey() const = 0;
    // A text handed to the owner's answer callback.
    virtual std::string GetCallbackKey() const = 0;
};

class IDialogueData {
public:
    virtual ~IDialogueData() = default;
    virtual std::string GetKey() const = 0;
    virtual std::string GetGroupKey() const = 0;
    virtual std::string GetNameLczKey() const = 0;
    virtual std::string GetDescLczKey() const = 0;
    virtual std::string GetSpeakerType() const = 0;
    virtual std::string GetSpeckerAniTrigger() const = 0;
    virtual std::vector<const DialogueButtonData*> GetBtnDataArr() const = 0;
    virtual int GetGroupID() const = 0;
    virtual void SetGroupID_Func(int _groupID) = 0;
    virtual bool IsDimOff() const = 0;
};

// The dialogue table: lines by key, and the line after a line.
class IDB_Dialogue {
public:
    virtual ~IDB_Dialogue() = default;
    virtual bool TryGetData_Func(const std::string& _key, IDialogueData*& _data) = 0;
    virtual bool TryGetNextData_Func(const IDialogueData* _endIData, IDialogueData*& _nextIData) = 0;
};

class DialogueExtension {
public:
    // A continue row: its first answer has a blank label key. A row without
    // answers is not one.
    static bool IsEmpty_Func(const IDialogueData& _data);
    static bool IsNullOrWhiteSpace_Func(const std::string& _str);
};

}  // namespace Brindle::FrameWork::Dialogue
