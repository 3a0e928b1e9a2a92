// The saved user record: any text either reads into the game's record or is
// refused with a reason (the record is then kept aside and the game starts over).
#include "game/services/UserData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietHeadless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UserData record;
    std::string error;
    if (!Brindle::FrameWork::UserSystem_Manager::TryParseUserData_Func(std::string(fuzz::Text(data, size)), record,
                                                                       error) &&
        error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
