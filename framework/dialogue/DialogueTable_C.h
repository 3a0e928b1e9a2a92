#pragma once
// A dialogue table kept as plain records (in a scene or data asset): rows in
// table order, each with its answers. A conversation is the run of rows of one
// group key: its last row has no next row.
#include <string>
#include <vector>

#include "framework/dialogue/IDialogueData.h"

namespace Brindle::FrameWork::Dialogue {

class DialogueAnswer_C : public DialogueButtonData {
public:
    std::string lczKey;
    UI_C::BtnType btnType = UI_C::BtnType::Neutral;
    std::string nextDialogueDataKey;
    std::string callbackKey;

    std::string GetLczKey() const override { return lczKey; }
    UI_C::BtnType GetBtnType() const override { return btnType; }
    std::string GetNextDialogueDataKey() const override { return nextDialogueDataKey; }
    std::string GetCallbackKey() const override { return callbackKey; }

    template <class V>
    void Reflect(V& v) {
        v.Field("lczKey", lczKey);
        v.Field("btnType", btnType);
        v.Field("nextDialogueDataKey", nextDialogueDataKey);
        v.Field("callbackKey", callbackKey);
    }
};

class DialogueRow_C : public IDialogueData {
public:
    std::string key;
    std::string groupKey;
    std::string nameLczKey;
    std::string descLczKey;
    std::string speakerType;
    std::string speakerAniTrigger;
    std::vector<DialogueAnswer_C> btnDataArr;
    bool isDimOff = false;
    int groupID = 0;

    std::string GetKey() const override { return key; }
    std::string GetGroupKey() const override { return groupKey; }
    std::string GetNameLczKey() const override { return nameLczKey; }
    std::string GetDescLczKey() const override { return descLczKey; }
    std::string GetSpeakerType() const override { return speakerType; }
    std::string GetSpeckerAniTrigger() const override { return speakerAniTrigger; }
    std::vector<const DialogueButtonData*> GetBtnDataArr() const override;
    int GetGroupID() const override { return groupID; }
    void SetGroupID_Func(int _groupID) override { groupID = _groupID; }
    bool IsDimOff() const override { return isDimOff; }

    template <class V>
    void Reflect(V& v) {
        v.Field("key", key);
        v.Field("groupKey", groupKey);
        v.Field("nameLczKey", nameLczKey);
        v.Field("descLczKey", descLczKey);
        v.Field("speakerType", speakerType);
        v.Field("speakerAniTrigger", speakerAniTrigger);
        v.Field("btnDataArr", btnDataArr);
        v.Field("isDimOff", isDimOff);
    }
};

class DialogueTable_C : public IDB_Dialogue {
public:
    std::vector<DialogueRow_C> rowArr;

    bool TryGetData_Func(const std::string& _key, IDialogueData*& _data) override;
    // The row after the given one in table order when it is of the same group;
    // none at the end of a group, after the last row, or for a row that is not
    // in this table.
    bool TryGetNextData_Func(const IDialogueData* _endIData, IDialogueData*& _nextIData) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("rowArr", rowArr);
    }
};

}  // namespace Brindle::FrameWork::Dialogue
