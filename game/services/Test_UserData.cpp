/*
 * Hands the framework a newly built UserData, as its base type, on each call.
 */
#include "game/services/Test_UserData.h"

#include "platform/core/Component.h"

#include "game/services/UserData.h"

std::shared_ptr<Brindle::FrameWork::UserData_C> Test_UserData::GetUserOverrideData_Func() {
    return std::make_shared<UserData>();
}

BRINDLE_REGISTER(Test_UserData)
