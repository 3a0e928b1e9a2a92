#pragma once
// A project's default-data provider: the record a first launch starts from.
// Named by the project configuration asset.
#include <memory>

#include "framework/user/UserData_C.h"
#include "platform/core/DataAsset.h"

namespace Brindle::FrameWork {

class Test_UserData_C : public engine::DataAsset {
    BRINDLE_DATA_ASSET(Test_UserData_C, engine::DataAsset)
public:
    virtual std::shared_ptr<UserData_C> GetUserOverrideData_Func() = 0;
};

}  // namespace Brindle::FrameWork
