/*
 * Fetches a default record from the configured provider and stamps its last-off time; a null
 * record is passed on unstamped.
 */
#include "framework/user/ProjectRemocon.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

std::shared_ptr<UserData_C> ProjectRemocon::GetUserData_Func() {
    if (!userDataProvider) return nullptr;
    std::shared_ptr<UserData_C> record = userDataProvider->GetUserOverrideData_Func();
    if (record) record->lastOffTime.SetNow_Func();
    return record;
}

BRINDLE_REGISTER(ProjectRemocon)

}  // namespace Brindle::FrameWork
