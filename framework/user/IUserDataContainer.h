#pragma once
// The source of a fresh default user record.
#include <memory>

#include "framework/user/UserData_C.h"

namespace Brindle::FrameWork {

class IUserDataContainer {
public:
    virtual ~IUserDataContainer() = default;
    // No default-data provider is configured.
    virtual bool IsUserDataEmpty_Func() = 0;
    virtual std::shared_ptr<UserData_C> GetUserData_Func() = 0;
};

}  // namespace Brindle::FrameWork
