/*
 * Resolves a stored key to the text a label should show, with fixed messages standing in when the
 * key is blank or the manager is absent.
 */
#include "framework/localization/LczPreviewData.h"

#include "framework/localization/LocalizeSystem_Manager.h"

namespace Brindle::FrameWork {

std::string LczPreviewData::GetLczStr() const {
    // Spaces, tabs and line breaks alone count as blank. A key with other characters is looked up
    // untrimmed.
    if (lczKey.find_first_not_of(" \t\r\n") == std::string::npos) return KeyEmptyStr;
    LocalizeSystem_Manager* lcz = LocalizeSystem_Manager::Instance.Get();
    if (!lcz) return ManagerNotFoundStr;
    return lcz->GetLcz_Func(lczKey).value_or(std::string());
}

void LczPreviewDataWithTmp::OnLcz_Func() {
    if (engine::Text* label = tmp.Get()) label->SetText(GetLczStr());
}

}  // namespace Brindle::FrameWork
