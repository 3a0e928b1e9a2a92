/*
 * Tests text for blankness and uses that to recognise continue rows.
 */
#include "framework/dialogue/IDialogueData.h"

#include <cctype>

namespace Brindle::FrameWork::Dialogue {

bool DialogueExtension::IsNullOrWhiteSpace_Func(const std::string& _str) {
    // The unsigned type matters because std::isspace is undefined for negative char values; empty
    // text counts as blank.
    for (unsigned char c : _str) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

bool DialogueExtension::IsEmpty_Func(const IDialogueData& _data) {
    auto btns = _data.GetBtnDataArr();
    return !btns.empty() && btns.front() && IsNullOrWhiteSpace_Func(btns.front()->GetLczKey());
}

}  // namespace Brindle::FrameWork::Dialogue
