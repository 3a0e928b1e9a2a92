#pragma once
// The project configuration asset ("Library_C/ProjectRemocon"): the game's own
// names and its default-data provider, itself a data asset:
//   {"type": "ProjectRemocon", "organization": "Studio", "productName": "Game",
//    "appIdentifier": "com.studio.game", "windowTitle": "Game", "saveKey": "GameRecord",
//    "userDataProvider": {"asset": "Library_C/Test_UserData"}}
// The organisation and product name the player's data folder
// (<user data>/<organization>/<productName>); the save key is the record's key there.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/user/IUserDataContainer.h"
#include "framework/user/Test_UserData_C.h"
#include "platform/core/DataAsset.h"
#include "platform/device/AppIdentity.h"

namespace Brindle::FrameWork {

class ProjectRemocon : public engine::DataAsset, public IUserDataContainer {
    BRINDLE_DATA_ASSET(ProjectRemocon, engine::DataAsset)
public:
    static constexpr std::string_view Path = "Library_C/ProjectRemocon";

    std::string organization;
    std::string productName;
    std::string appIdentifier;
    std::string windowTitle;
    std::string saveKey;
    engine::Ref<Test_UserData_C> userDataProvider;

    bool IsUserDataEmpty_Func() override { return !userDataProvider; }
    // The provider's record with its last-off time set to now; null without a provider.
    std::shared_ptr<UserData_C> GetUserData_Func() override;

    // Makes the names of the configuration at the asset root the process's
    // (AppIdentity and the save key), before any world or store exists; names
    // it leaves out (or a missing configuration) take `_defaults` and
    // SaveSystem_Manager::DefaultSaveKey. Returns the file read, empty when there
    // is none. Throws engine::AssetError naming the file and the member.
    static std::filesystem::path ApplyIdentity_Func(const engine::AppIdentity& _defaults);

    template <class V>
    void Reflect(V& v) {
        v.Field("organization", organization);
        v.Field("productName", productName);
        v.Field("appIdentifier", appIdentifier);
        v.Field("windowTitle", windowTitle);
        v.Field("saveKey", saveKey);
        v.Field("userDataProvider", userDataProvider);
    }
};

}  // namespace Brindle::FrameWork
