#pragma once
// The game's default-data provider: a new record with every default.
#include "framework/user/Test_UserData_C.h"

class Test_UserData : public Brindle::FrameWork::Test_UserData_C {
    BRINDLE_DATA_ASSET(Test_UserData, Brindle::FrameWork::Test_UserData_C)
public:
    std::shared_ptr<Brindle::FrameWork::UserData_C> GetUserOverrideData_Func() override;
};
