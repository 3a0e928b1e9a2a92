#pragma once
// The project configuration asset ("Library_C/ProjectRemocon"): names the
// project's default-data provider, itself a data asset:
//   {"type": "ProjectRemocon", "userDataProvider": {"asset": "Library_C/Test_UserData"}}
#include <memory>
#include <string_view>

#include "framework/user/IUserDataContainer.h"
#include "framework/user/Test_UserData_C.h"
#include "platform/core/DataAsset.h"

namespace Brindle::FrameWork {

class ProjectRemocon : public engine::DataAsset, public IUserDataContainer {
    BRINDLE_DATA_ASSET(ProjectRemocon, engine::DataAsset)
public:
    static constexpr std::string_view Path = "Library_C/ProjectRemocon";

    engine::Ref<Test_UserData_C> userDataProvider;

    bool IsUserDataEmpty_Func() override { return !userDataProvider; }
    // The provider's record with its last-off time set to now; null without a provider.
    std::shared_ptr<UserData_C> GetUserData_Func() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("userDataProvider", userDataProvider);
    }
};

}  // namespace Brindle::FrameWork
