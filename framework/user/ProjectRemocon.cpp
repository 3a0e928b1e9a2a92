/*
 * Turns the project configuration into a default user record and into the names the process runs
 * under. ApplyIdentity_Func is static and parses the JSON itself, so it needs no loaded asset or
 * world. GetUserData_Func works on the loaded asset and hands out the record of its provider.
 */
#include "framework/user/ProjectRemocon.h"

#include <stdexcept>

#include "framework/save/SaveSystem_Manager.h"
#include "platform/core/Component.h"
#include "platform/core/JsonText.h"
#include "platform/core/ResourcePath.h"

namespace Brindle::FrameWork {

std::shared_ptr<UserData_C> ProjectRemocon::GetUserData_Func() {
    if (!userDataProvider) return nullptr;
    std::shared_ptr<UserData_C> record = userDataProvider->GetUserOverrideData_Func();
    if (record) record->lastOffTime.SetNow_Func();
    return record;
}

std::filesystem::path ProjectRemocon::ApplyIdentity_Func(const engine::AppIdentity& _defaults) {
    engine::AppIdentity identity = _defaults;
    std::string key(SaveSystem::SaveSystem_Manager::DefaultSaveKey);
    const std::filesystem::path file = engine::ResourcePath::TryFind(Path, {".json"});
    if (!file.empty()) {
        nlohmann::json doc;
        try {
            doc = engine::JsonText::Parse(engine::ResourcePath::ReadFile(file));
        } catch (const engine::JsonTextError& e) {
            throw engine::AssetError(file.string() + ": not valid JSON: " + e.what());
        }
        if (!doc.is_object()) throw engine::AssetError(file.string() + ": the project configuration is no object");
        // An absent or null member leaves the default in `into`; a present one must be a non-empty
        // text, so "productName": "" throws instead of falling back.
        auto take = [&](const char* member, std::string& into) {
            auto it = doc.find(member);
            if (it == doc.end() || it->is_null()) return;
            if (!it->is_string() || it->get<std::string>().empty())
                throw engine::AssetError(file.string() + ": " + member + ": expected a text that is not empty, got " +
                                         engine::JsonText::Excerpt(*it));
            into = it->get<std::string>();
        };
        take("organization", identity.organization);
        take("productName", identity.product);
        take("appIdentifier", identity.appIdentifier);
        take("windowTitle", identity.windowTitle);
        take("saveKey", key);
    }
    // The identity can still be refused after every member was read. It is set before the save
    // key, so a refusal leaves the save key as it was.
    try {
        engine::AppIdentity::Set(identity);
    } catch (const std::invalid_argument& e) {
        // Without a file the refused names came from `_defaults`, so the message cannot point at a
        // path.
        throw engine::AssetError((file.empty() ? std::string("the game's names") : file.string()) + ": " + e.what());
    }
    SaveSystem::SaveSystem_Manager::SetSaveKey_Func(key);
    return file;
}

BRINDLE_REGISTER(ProjectRemocon)

}  // namespace Brindle::FrameWork
