#pragma once
// The save manager: keeps the one user record as JSON text under one key of the
// settings store. Writers ask for a save, deferred (at most one write per save
// interval, on real time) or immediate. Pause, resume and quit of the
// application first tell the quit subscribers, then save at once.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/IUserDataProvider.h"
#include "framework/save/ReserveSystem.h"
#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/Observer_Manager.h"
#include "platform/core/Component.h"

namespace Brindle::SaveSystem {

class SaveSystem_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(SaveSystem_Manager, engine::Component)
public:
    // The record's key when the project configuration names none.
    static constexpr std::string_view DefaultSaveKey = "UserData";
    static constexpr std::string_view Str = "세이브 시스템";
    // Saved text that could not be read is kept under this key (then ".2", ".3", ...).
    static constexpr std::string_view UnreadableSuffix = ".unreadable";
    static constexpr float DefaultSaveInterval = 3;

    inline static engine::Ref<SaveSystem_Manager> Instance;

    // The settings-store key of the record: the project's own (its
    // configuration's saveKey), else DefaultSaveKey.
    static const std::string& SaveKey();
    // Throws std::invalid_argument for an empty key.
    static void SetSaveKey_Func(std::string _key);
    // The record source; set by the user system at its layer 0.
    inline static engine::Ref<IUserDataProvider> userDataProvider;

    std::unique_ptr<ReserveSystem::ReserveSystem> reserveSystem;
    std::unique_ptr<Observer_Action<>> quitObs;

    void Init_Func(int _layer) override;
    void OnDestroy() override;

    virtual float GetSaveInterval();
    // The current record as JSON, or nothing when there is no user system.
    virtual std::optional<nlohmann::json> GetUserData();
    void Save_Func(bool _isImmediately);
    // The stored text, when saved data is read at all and the text is not blank.
    static bool TryGetUserData_Func(std::optional<std::string>& _text);
    void Subscribe_OnQuit_Func(const Action<>& _action);
    void Unsubscribe_OnQuit_Func(const Action<>& _action);
    static bool IsHaveSaveData_Func();
    // Keeps unreadable saved text under a key of its own, so that it is never
    // lost; returns the key (empty when the store cannot take it).
    static std::string KeepUnreadableUserData_Func(std::string_view _text, std::string_view _reason,
                                                   bool _isPartlyRead = false);

    // Pause, resume and quit: tell the subscribers, then save at once.
    void OnApplicationEvent_Func();
    // Writes a deferred save that is still waiting; the scene going away must not drop it.
    void FlushPending_Func();

protected:
    virtual void OnSave_Func();
    // After the record has reached the store (deferred and immediate saves alike).
    virtual void OnSaved_Func(const nlohmann::json& _record) { (void)_record; }

private:
    int applicationToken_ = 0;
};

}  // namespace Brindle::SaveSystem
