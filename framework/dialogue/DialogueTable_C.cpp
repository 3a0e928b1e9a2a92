/*
 * Searches rowArr linearly and hands out pointers into rowArr and btnDataArr instead of copies, so
 * adding or removing elements of these vectors can leave earlier results dangling.
 */
#include "framework/dialogue/DialogueTable_C.h"

namespace Brindle::FrameWork::Dialogue {

std::vector<const DialogueButtonData*> DialogueRow_C::GetBtnDataArr() const {
    std::vector<const DialogueButtonData*> out;
    out.reserve(btnDataArr.size());
    for (const DialogueAnswer_C& a : btnDataArr) out.push_back(&a);
    return out;
}

bool DialogueTable_C::TryGetData_Func(const std::string& _key, IDialogueData*& _data) {
    for (DialogueRow_C& row : rowArr) {
        if (row.key == _key) {
            _data = &row;
            return true;
        }
    }
    _data = nullptr;
    return false;
}

bool DialogueTable_C::TryGetNextData_Func(const IDialogueData* _endIData, IDialogueData*& _nextIData) {
    _nextIData = nullptr;
    for (size_t i = 0; i < rowArr.size(); ++i) {
        if (&rowArr[i] == _endIData) {
            // Only the direct neighbour counts: with group keys A, A, B the row at index 0 leads
            // to index 1, while index 1 yields false because B differs.
            if (i + 1 >= rowArr.size() || rowArr[i + 1].groupKey != rowArr[i].groupKey) return false;
            _nextIData = &rowArr[i + 1];
            return true;
        }
    }
    return false;
}

}  // namespace Brindle::FrameWork::Dialogue
